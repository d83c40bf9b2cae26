#pragma once
#include <string>

namespace pl {

// A picture reference: a name in the texture atlases ("animals/3", "ui/tile").
// An empty name is no picture.
struct Sprite {
    std::string name;
    Sprite() = default;
    Sprite(std::string n) : name(std::move(n)) {}
    Sprite(const char* n) : name(n) {}
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace pl

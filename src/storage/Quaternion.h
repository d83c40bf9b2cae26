#pragma once

namespace pl {

// A rotation stored as x, y, z, w. The stored-progress encoder keeps these; nothing in the
// game rotates by them yet.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
};

}  // namespace pl

#pragma once
#include <array>
#include <string>

#include "Image.h"

namespace pl::atlas {

// One named picture of an atlas ("animals/3", "ui/button").
struct Sprite {
    std::string name;
    Image image;
    // 9-slice border in pixels: left, bottom, right, top. Unset for plain sprites.
    bool nineSlice = false;
    std::array<int, 4> border{0, 0, 0, 0};
};

inline Sprite NineSlice(std::string name, Image image, int left, int bottom, int right, int top) {
    return {std::move(name), std::move(image), true, {left, bottom, right, top}};
}

}  // namespace pl::atlas

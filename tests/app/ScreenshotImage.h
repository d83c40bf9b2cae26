#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pairlink::test {

// A screenshot read back from its PNG file, with the few measurements the window tests use.
// Pixel rows run from the top, as in the file.
struct ScreenshotImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    static ScreenshotImage Load(const std::string& path);
    bool empty() const { return rgb.empty(); }

    struct Rgb { int r, g, b; };
    Rgb At(int x, int y) const;
    // The pixel under a world point, through the view of the frame that was drawn.
    Rgb AtWorld(pl::Vec2 world) const;
    // Standard deviation of the brightness: about 0 for a blank picture.
    double Spread() const;
    // Mean absolute difference of two same-sized pictures over a world rectangle, 0..255.
    double Difference(const ScreenshotImage& other, pl::Vec2 worldMin, pl::Vec2 worldMax) const;
    double MeanBrightness(pl::Vec2 worldMin, pl::Vec2 worldMax) const;
};

inline int Brightness(ScreenshotImage::Rgb c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

// A tile's face just below its top edge: warm and light, unlike anything drawn behind a board
// (an empty cell's slot on the light corner of the background is light too, but green-grey).
inline bool LooksLikeTileFace(ScreenshotImage::Rgb p) {
    return p.r > 200 && p.g > 180 && p.b > 140 && p.r >= p.b && p.r >= p.g;
}

}  // namespace pairlink::test

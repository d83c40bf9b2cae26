#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pl::atlas {

// A colour with straight (not premultiplied) alpha, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Builds a straight-alpha colour from 0xRRGGBB and an alpha.
Rgba Hex(uint32_t rgb, float alpha = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, float alpha);

// An RGBA picture in float, stored premultiplied so that compositing and
// resampling never darken soft edges.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // Premultiplied pixel access.
    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Composites a straight-alpha colour over the pixel with the given coverage.
    void BlendOver(int x, int y, Rgba straight, float coverage);
    // Composites a whole picture over this one with its top-left at (x, y).
    void Draw(const Image& src, int x, int y, float opacity = 1.0f);
    // Copies a picture without blending (used by the packer).
    void Copy(const Image& src, int x, int y);

    // The smallest rectangle holding pixels more opaque than the threshold;
    // an empty image when nothing is.
    Image CropToContent(float threshold = 1.0f / 255.0f) const;
    // Area-weighted resampling to a new size; keeps edges crisp when shrinking.
    Image Resized(int newWidth, int newHeight) const;

    // 8-bit straight RGBA, row-major from the top, ready for a PNG.
    std::vector<uint8_t> ToRgba8() const;
    bool WritePng(const std::string& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

}  // namespace pl::atlas

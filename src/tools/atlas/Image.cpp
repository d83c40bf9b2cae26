/*
 * Holds the pixel work: compositing, cropping, resampling and PNG output. Colours passed in as
 * single values have straight alpha, while stored pixels are premultiplied; BlendOver converts on
 * the way in and ToRgba8 on the way out. Draw, Copy, CropToContent and Resized stay in
 * premultiplied form throughout. WritePng goes through ToRgba8, which also spreads colour into
 * transparent pixels near the visible ones.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace pl::atlas {

// Bits above the low 24 are ignored; 0xFF9F43 gives about 1.0, 0.62 and 0.26.
Rgba Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// Blends the four channels separately. It does not clamp t, so a value outside 0..1 runs past a or
// b.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(Rgba c, float alpha) {
    c.a = alpha;
    return c;
}

// Negative sizes become zero. The members must be set before pixels, which is sized from them, and
// pixels start fully transparent.
Image::Image(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height) {}

// Pixels outside the picture are ignored. Colour is multiplied by a here because c is straight:
// red 1 with alpha 0.5 and coverage 0.5 adds 0.25, and an opaque pixel below stays opaque (0.25 +
// 0.75).
void Image::BlendOver(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    Rgba& d = At(x, y);
    const float keep = 1.0f - a;
    d.r = c.r * a + d.r * keep;
    d.g = c.g * a + d.g * keep;
    d.b = c.b * a + d.b * keep;
    d.a = a + d.a * keep;
}

// The source is already premultiplied, so its colour is scaled by opacity alone; multiplying by
// alpha again would darken soft edges. Parts that hang over the border are clipped.
void Image::Draw(const Image& src, int x0, int y0, float opacity) {
    for (int y = 0; y < src.height; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= height) continue;
        for (int x = 0; x < src.width; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= width) continue;
            const Rgba s = src.At(x, y);
            Rgba& d = At(tx, ty);
            const float keep = 1.0f - s.a * opacity;
            d.r = s.r * opacity + d.r * keep;
            d.g = s.g * opacity + d.g * keep;
            d.b = s.b * opacity + d.b * keep;
            d.a = s.a * opacity + d.a * keep;
        }
    }
}

// Replaces alpha too, so transparent source pixels erase what was there.
void Image::Copy(const Image& src, int x0, int y0) {
    for (int y = 0; y < src.height; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= height) continue;
        for (int x = 0; x < src.width; ++x) {
            const int tx = x0 + x;
            if (tx >= 0 && tx < width) At(tx, ty) = src.At(x, y);
        }
    }
}

Image Image::CropToContent(float threshold) const {
    // The bounds start inverted, so maxX is still -1 if no pixel passes. A pixel exactly at the
    // threshold counts as content.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a < threshold) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    Image out(maxX - minX + 1, maxY - minY + 1);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) out.At(x, y) = At(minX + x, minY + y);
    }
    return out;
}

namespace {

// One axis of an area-weighted resample: each target pixel averages the source
// pixels its footprint covers, weighted by the covered length.
struct Tap {
    int index;
    // The weights for one target pixel add up to 1, apart from rounding, so flat areas keep their
    // value.
    float weight;
};

// Shrinking 3 pixels to 2 gives a scale of 1.5: target 0 takes all of pixel 0 and half of pixel 1,
// with weights 0.667 and 0.333.
std::vector<std::vector<Tap>> AreaTaps(int srcSize, int dstSize) {
    std::vector<std::vector<Tap>> taps(dstSize);
    const float scale = static_cast<float>(srcSize) / dstSize;
    for (int i = 0; i < dstSize; ++i) {
        float lo = i * scale;
        float hi = (i + 1) * scale;
        if (scale < 1.0f) {
            // Enlarging: fall back to a tent filter around the pixel centre.
            const float c = (i + 0.5f) * scale - 0.5f;
            // Enlarging 2 to 4, target 0 has c = -0.25, so i0 = -1 and f = 0.75; both taps clamp
            // to pixel 0 and the edge repeats. Target 1 has c = 0.25 and mixes pixels 0 and 1 as
            // 0.75 to 0.25.
            const int i0 = static_cast<int>(std::floor(c));
            const float f = c - i0;
            taps[i].push_back({std::clamp(i0, 0, srcSize - 1), 1.0f - f});
            taps[i].push_back({std::clamp(i0 + 1, 0, srcSize - 1), f});
            continue;
        }
        for (int s = static_cast<int>(std::floor(lo)); s < static_cast<int>(std::ceil(hi)); ++s) {
            const float w = std::min(hi, s + 1.0f) - std::max(lo, static_cast<float>(s));
            // The clamp catches rounding that pushes the last footprint just past the source.
            if (w > 0.0f) taps[i].push_back({std::clamp(s, 0, srcSize - 1), w / scale});
        }
    }
    return taps;
}

// Straight-alpha textures are filtered before blending, so a transparent
// pixel next to a coloured one must carry that colour, or every soft edge gets
// a dark fringe. Spreads colour a few pixels into the transparent area, one
// ring of pixels per pass.
void BleedColour(std::vector<uint8_t>& rgba, std::vector<uint8_t>& known, int width, int height) {
    constexpr int passes = 4;
    auto index = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };
    auto forNeighbours = [&](size_t i, auto&& visit) {
        const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx || dy) && nx >= 0 && ny >= 0 && nx < width && ny < height) visit(index(nx, ny));
            }
        }
    };
    // The first ring: unknown pixels that touch a known one.
    std::vector<size_t> ring;
    // Keeps a pixel that touches several known ones from entering a ring twice.
    std::vector<uint8_t> queued(known.size());
    for (size_t i = 0; i < known.size(); ++i) {
        if (!known[i]) continue;
        forNeighbours(i, [&](size_t n) {
            if (!known[n] && !queued[n]) {
                queued[n] = 1;
                ring.push_back(n);
            }
        });
    }
    for (int pass = 0; pass < passes && !ring.empty(); ++pass) {
        for (size_t i : ring) {
            int sum[3] = {0, 0, 0}, count = 0;
            forNeighbours(i, [&](size_t n) {
                if (!known[n]) return;
                for (int c = 0; c < 3; ++c) sum[c] += rgba[n * 4 + c];
                ++count;
            });
            // The count is at least 1, because a pixel is queued only by a neighbour that is known
            // by now. Alpha is left alone, so the pixel stays invisible.
            for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = static_cast<uint8_t>(sum[c] / count);
        }
        // Marked only after the whole ring is coloured, so its pixels read earlier rings and not
        // each other; otherwise the result would depend on scan order.
        for (size_t i : ring) known[i] = 1;
        std::vector<size_t> next;
        for (size_t i : ring) {
            forNeighbours(i, [&](size_t n) {
                if (!known[n] && !queued[n]) {
                    queued[n] = 1;
                    next.push_back(n);
                }
            });
        }
        ring = std::move(next);
    }
}

}  // namespace

// Works in two passes, columns first: 128 x 128 to 64 x 32 goes through a 64 x 128 picture. The
// taps are computed once per axis and reused. Averaging premultiplied values keeps transparent
// pixels from pulling the colour towards black.
Image Image::Resized(int newWidth, int newHeight) const {
    if (Empty() || newWidth <= 0 || newHeight <= 0) return {};
    const auto xTaps = AreaTaps(width, newWidth);
    const auto yTaps = AreaTaps(height, newHeight);
    Image rows(newWidth, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            Rgba sum;
            for (const Tap& t : xTaps[x]) {
                const Rgba& p = At(t.index, y);
                sum.r += p.r * t.weight;
                sum.g += p.g * t.weight;
                sum.b += p.b * t.weight;
                sum.a += p.a * t.weight;
            }
            rows.At(x, y) = sum;
        }
    }
    Image out(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            Rgba sum;
            for (const Tap& t : yTaps[y]) {
                const Rgba& p = rows.At(x, t.index);
                sum.r += p.r * t.weight;
                sum.g += p.g * t.weight;
                sum.b += p.b * t.weight;
                sum.a += p.a * t.weight;
            }
            out.At(x, y) = sum;
        }
    }
    return out;
}

std::vector<uint8_t> Image::ToRgba8() const {
    std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::vector<uint8_t> known(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Rgba& p = pixels[i];
        // Undoes the premultiplication: red 0.25 at alpha 0.5 becomes 0.5. Nearly zero alpha gives
        // black instead of a division by zero.
        const float inv = p.a > 1e-6f ? 1.0f / p.a : 0.0f;
        out[i * 4 + 0] = byte(p.r * inv);
        out[i * 4 + 1] = byte(p.g * inv);
        out[i * 4 + 2] = byte(p.b * inv);
        out[i * 4 + 3] = byte(p.a);
        // Judged by the rounded byte: alpha 0.001 becomes 0, so that pixel counts as transparent
        // and can take its neighbours' colour.
        known[i] = out[i * 4 + 3] > 0;
    }
    BleedColour(out, known, width, height);
    return out;
}

// Returns false for an empty picture or when the file cannot be written.
bool Image::WritePng(const std::string& path) const {
    if (Empty()) return false;
    const auto bytes = ToRgba8();
    return stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

}  // namespace pl::atlas

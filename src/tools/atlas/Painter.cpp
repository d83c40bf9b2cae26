#include "Painter.h"

#include <algorithm>
#include <cmath>

namespace pl::atlas {

Paint Solid(Rgba colour) {
    return [colour](Vec2) { return colour; };
}

Paint Linear(Vec2 a, Rgba from, Vec2 b, Rgba to) {
    const Vec2 ab = b - a;
    const float len2 = std::max(ab.x * ab.x + ab.y * ab.y, 1e-6f);
    return [=](Vec2 p) {
        const Vec2 ap = p - a;
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f);
        return Mix(from, to, t);
    };
}

Paint Radial(Vec2 c, float radius, Rgba inner, Rgba outer) {
    return [=](Vec2 p) {
        const Vec2 d = p - c;
        const float t = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / radius, 0.0f, 1.0f);
        return Mix(inner, outer, t);
    };
}

namespace {

float Coverage(float distance, float softness) {
    if (softness <= 0.0f) return std::clamp(0.5f - distance, 0.0f, 1.0f);
    // Smoothstep across [-softness, softness]: reads like a gaussian blur.
    const float t = std::clamp((softness - distance) / (2.0f * softness), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void Painter::Fill(const Sdf& shape, const Paint& paint, float softness, float opacity) {
    // Every field here changes by at most one pixel per pixel moved, so one
    // sample at a block's centre tells whether the whole block lies clear of
    // the edge: wholly outside (skip it) or wholly inside (full coverage).
    constexpr int block = 8;
    const float reach = block * 0.7072f + std::max(softness, 0.5f) + 0.5f;
    for (int by = 0; by < image.Height(); by += block) {
        for (int bx = 0; bx < image.Width(); bx += block) {
            const int x1 = std::min(bx + block, image.Width()), y1 = std::min(by + block, image.Height());
            const float centre = shape({bx + block * 0.5f, by + block * 0.5f});
            if (centre > reach) continue;
            const bool inside = centre < -reach;
            for (int y = by; y < y1; ++y) {
                for (int x = bx; x < x1; ++x) {
                    const Vec2 p{x + 0.5f, y + 0.5f};
                    const float cover = (inside ? 1.0f : Coverage(shape(p), softness)) * opacity;
                    if (cover > 0.0f) image.BlendOver(x, y, paint(p), cover);
                }
            }
        }
    }
}

void Painter::Fill(const Sdf& shape, Rgba colour, float softness, float opacity) {
    Fill(shape, Solid(colour), softness, opacity);
}

void Painter::Shadow(const Sdf& shape, Vec2 offset, float blur, Rgba colour) {
    Fill(sdf::Translate(shape, offset), colour, blur);
}

}  // namespace pl::atlas

#pragma once
#include "Image.h"
#include "Sdf.h"

namespace pl::atlas {

// A colour per pixel position: solid colours and gradients.
using Paint = std::function<Rgba(Vec2)>;

Paint Solid(Rgba colour);
// Blends from `from` at point a to `to` at point b, clamped beyond them.
Paint Linear(Vec2 a, Rgba from, Vec2 b, Rgba to);
Paint Radial(Vec2 centre, float radius, Rgba inner, Rgba outer);

// Draws distance-field shapes onto an image with exact antialiasing.
class Painter {
public:
    explicit Painter(Image& target) : image(target) {}

    // Fills a shape. softness 0 gives a crisp one-pixel antialiased edge; a
    // larger value blurs the edge over that many pixels either side (shadows,
    // glows). opacity scales the paint's alpha.
    void Fill(const Sdf& shape, const Paint& paint, float softness = 0.0f, float opacity = 1.0f);
    void Fill(const Sdf& shape, Rgba colour, float softness = 0.0f, float opacity = 1.0f);
    // A soft drop shadow of a shape, moved by offset.
    void Shadow(const Sdf& shape, Vec2 offset, float blur, Rgba colour);

    Image& Target() { return image; }

private:
    Image& image;
};

}  // namespace pl::atlas

/*
 * Turns one picture item into textured triangles in a RenderFrame. Add fits a box inside the
 * item's unit square to the sprite's shape and the fill amount, then hands it to a builder: Radial
 * for a fan, Sliced for a grid with borders, Patch for a single quad. Each builder calls Begin
 * before pushing exactly the corners it announced, since its triangles count from the index Begin
 * returns.
 */
#include "platform/backend/shared/SpriteMesher.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/shared/AtlasLibrary.h"
#include "platform/backend/shared/RenderFrame.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"

namespace pl::gfx {
namespace {

using Fill = Image::FillMethod;
constexpr float kTwoPi = 6.28318530718f;

// Where a ray from the centre at `angle` (clockwise from straight up) leaves the unit square.
Vec2 SquareEdge(float angle) {
    Vec2 d{std::sin(angle), std::cos(angle)};
    // Dividing by the larger part pushes the direction out to the edge: 45 degrees gives (0.707,
    // 0.707), m is 0.707, and the point is the corner (0.5, 0.5).
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d * (0.5f / m);
}

}  // namespace

// fy counts up from the sprite's bottom while v runs the other way: with v from 0.2 to 0.6, fy
// 0.25 gives 0.5. Without a sprite all corners get the same white spot.
Vec2 SpriteMesher::Uv(const SpriteInfo* s, float fx, float fy) const {
    if (!s) return atlases_.whiteUv();
    return {s->uvMin.x + fx * (s->uvMax.x - s->uvMin.x), s->uvMax.y - fy * (s->uvMax.y - s->uvMin.y)};
}

void SpriteMesher::Patch(const DrawItem& item, const SpriteInfo* s, Box l, Box f, RenderFrame& out) {
    if (l.x1 <= l.x0 || l.y1 <= l.y0) return;
    const int page = s ? s->page : atlases_.whitePage();
    const Affine2& m = item.transform;
    uint16_t first = out.Begin(page, 4);
    out.Push(MakeVertex(m.Apply({l.x0, l.y0}), Uv(s, f.x0, f.y0), item.color));
    out.Push(MakeVertex(m.Apply({l.x1, l.y0}), Uv(s, f.x1, f.y0), item.color));
    out.Push(MakeVertex(m.Apply({l.x1, l.y1}), Uv(s, f.x1, f.y1), item.color));
    out.Push(MakeVertex(m.Apply({l.x0, l.y1}), Uv(s, f.x0, f.y1), item.color));
    out.QuadIndices(first);
}

void SpriteMesher::Sliced(const DrawItem& item, const SpriteInfo& s, Box l, RenderFrame& out) {
    // Border widths in the unit square; squeezed evenly when the box is too small for them.
    const float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
    // Border order is left, bottom, right, top. A 20 pixel border on an item 2 units wide takes 20
    // * 0.01 / 2 = 0.1 of the unit square. The full item size is used, not the box, so a shortened
    // bar keeps its border widths.
    float bl = static_cast<float>(s.border[0]) * kBorderWorldPerPixel / w;
    float bb = static_cast<float>(s.border[1]) * kBorderWorldPerPixel / h;
    float br = static_cast<float>(s.border[2]) * kBorderWorldPerPixel / w;
    float bt = static_cast<float>(s.border[3]) * kBorderWorldPerPixel / h;
    const float bw = l.x1 - l.x0, bh = l.y1 - l.y0;
    // Borders of 0.1 and 0.1 in a box 0.15 wide are scaled by 0.75 to 0.075 each, leaving the
    // middle no width.
    if (bl + br > bw) { float k = bw / (bl + br); bl *= k; br *= k; }
    if (bb + bt > bh) { float k = bh / (bb + bt); bb *= k; bt *= k; }
    const float xs[4] = {l.x0, l.x0 + bl, l.x1 - br, l.x1};
    const float ys[4] = {l.y0, l.y0 + bb, l.y1 - bt, l.y1};
    const float fx[4] = {0, static_cast<float>(s.border[0]) / static_cast<float>(s.width),
                         1 - static_cast<float>(s.border[2]) / static_cast<float>(s.width), 1};
    const float fy[4] = {0, static_cast<float>(s.border[1]) / static_cast<float>(s.height),
                         1 - static_cast<float>(s.border[3]) / static_cast<float>(s.height), 1};
    // One grid of 16 corners shared by the nine patches.
    uint16_t first = out.Begin(s.page, 16);
    // Row by row from the bottom left, the order at() below relies on: corner (1, 2) is first + 9.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            out.Push(MakeVertex(item.transform.Apply({xs[i], ys[j]}), Uv(&s, fx[i], fy[j]), item.color));
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            auto at = [&](int x, int y) { return static_cast<uint16_t>(first + y * 4 + x); };
            out.Triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            out.Triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
}

void SpriteMesher::Radial(const DrawItem& item, const SpriteInfo* s, Box l, RenderFrame& out) {
    const float amount = Clamp01(item.fillAmount);
    if (amount <= 0) return;
    const float end = amount * kTwoPi;
    // The fan's rim: the start, every square corner passed, the end.
    Vec2 rim[6];
    int n = 0;
    rim[n++] = SquareEdge(0);
    for (int k = 0; k < 4; ++k) {
        float corner = kTwoPi / 8 + static_cast<float>(k) * kTwoPi / 4;
        // Amount 0.25 ends at 90 degrees, so just the 45 degree corner is passed: three rim
        // points, two triangles. A full circle passes all four corners and fills the six places of
        // rim.
        if (corner < end) rim[n++] = SquareEdge(corner);
    }
    rim[n++] = SquareEdge(end);
    const int page = s ? s->page : atlases_.whitePage();
    const float cx = (l.x0 + l.x1) / 2, cy = (l.y0 + l.y1) / 2, sx = l.x1 - l.x0, sy = l.y1 - l.y0;
    // The texture point follows the mirrored p too, so the picture keeps its orientation and just
    // the covered part changes sides.
    auto vertex = [&](Vec2 p) {
        // Counter-clockwise fills mirror the fan left to right.
        if (!item.fillClockwise) p.x = -p.x;
        Vec2 local{cx + p.x * sx, cy + p.y * sy};
        return MakeVertex(item.transform.Apply(local), Uv(s, p.x + 0.5f, p.y + 0.5f), item.color);
    };
    uint16_t first = out.Begin(page, n + 1);
    out.Push(vertex({0, 0}));
    for (int i = 0; i < n; ++i) out.Push(vertex(rim[i]));
    for (int i = 1; i < n; ++i) {
        auto a = static_cast<uint16_t>(first + i), b = static_cast<uint16_t>(first + i + 1);
        // Mirroring would reverse the winding; swapping the two rim points keeps it the same in
        // both directions.
        if (item.fillClockwise) out.Triangle(first, a, b);
        else out.Triangle(first, b, a);
    }
}

void SpriteMesher::Add(const DrawItem& item, RenderFrame& out) {
    // Sliced and the aspect test below divide by the size.
    if (std::fabs(item.size.x) < 1e-6f || std::fabs(item.size.y) < 1e-6f) return;
    const SpriteInfo* s = item.sprite.empty() ? nullptr : atlases_.Lookup(item.sprite);
    Box local{-0.5f, -0.5f, 0.5f, 0.5f};
    if (item.preserveAspect && s && s->height > 0) {
        const float spriteAspect = static_cast<float>(s->width) / static_cast<float>(s->height);
        const float boxAspect = std::fabs(item.size.x / item.size.y);
        // A 200 by 100 sprite in a 4 by 1 box has aspects 2 and 4, so x runs from -0.25 to 0.25
        // and the height stays whole.
        if (boxAspect > spriteAspect) local.x0 = -(local.x1 = 0.5f * spriteAspect / boxAspect);
        else local.y0 = -(local.y1 = 0.5f * boxAspect / spriteAspect);
    }
    const auto fill = static_cast<Fill>(item.fillMethod);
    const float amount = Clamp01(item.fillAmount);
    if (fill == Fill::Radial360) {
        Radial(item, s, local, out);
        return;
    }
    const bool sliced = item.sliced && s && s->border != std::array<int, 4>{0, 0, 0, 0};
    Box frac{0, 0, 1, 1};
    if (fill == Fill::Horizontal) {
        if (amount <= 0) return;
        // A plain picture is cropped, not squeezed, because box and texture lose the same share:
        // amount 0.25 ends at x -0.25 and texture fraction 0.25.
        local.x1 = local.x0 + (local.x1 - local.x0) * amount;
        frac.x1 = amount;
    } else if (fill == Fill::Vertical) {
        if (amount <= 0) return;
        local.y1 = local.y0 + (local.y1 - local.y0) * amount;
        frac.y1 = amount;
    }
    // A sliced bar keeps its rounded ends and shortens instead of being cut.
    if (sliced) Sliced(item, *s, local, out);
    else Patch(item, s, local, frac, out);
}

}  // namespace pl::gfx

/*
 * Builds world boxes and tests points against them, converting between corners and the stored
 * centre and size.
 */
#include "storage/Bounds.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace pairlink {

void Bounds::SetMinMax(pl::Vec3 lo, pl::Vec3 hi) {
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

bool Bounds::Contains(pl::Vec3 p) const {
    const pl::Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Bounds Bounds::Of(const pl::SpriteRenderer& renderer) {
    const pl::Affine2 m = renderer.gameObject()->localToWorld();
    const pl::Vec2 h = renderer.size * 0.5f;
    pl::Vec2 lo = m.Apply({-h.x, -h.y}), hi = lo;
    // All four corners are needed, since rotation can make any of them the extreme one: a 2 by 2
    // picture turned 45 degrees needs a box about 2.83 wide.
    for (pl::Vec2 corner : {pl::Vec2{h.x, -h.y}, pl::Vec2{-h.x, h.y}, pl::Vec2{h.x, h.y}}) {
        const pl::Vec2 p = m.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // A flat picture: its box has no depth, at the depth of its object.
    const float z = renderer.gameObject()->position().z;
    // With equal depths on both sides, Contains accepts only points at this z.
    Bounds b;
    b.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    return b;
}

}  // namespace pairlink

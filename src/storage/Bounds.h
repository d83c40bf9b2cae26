#pragma once
#include "platform/core/Math.h"

namespace pl { class SpriteRenderer; }

namespace pairlink {

// An axis-aligned box in world units, kept as centre and size.
struct Bounds {
    pl::Vec3 center, size;

    pl::Vec3 min() const { return center - size * 0.5f; }
    pl::Vec3 max() const { return center + size * 0.5f; }
    void SetMinMax(pl::Vec3 lo, pl::Vec3 hi);
    // Edges count as inside.
    bool Contains(pl::Vec3 p) const;

    // The world box around a picture, after every scale and rotation of its parents.
    static Bounds Of(const pl::SpriteRenderer& renderer);
};

}  // namespace pairlink

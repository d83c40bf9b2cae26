#pragma once
#include <limits>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace pl {

class BoxCollider2D;

// Queries against every switched-on BoxCollider2D on an active object.
//
// Rules shared by all casts:
// - a collider that contains the ray's origin (its edge included) is not reported, so a
//   cast from a tile's centre sees past the tile itself;
// - a ray that only grazes a box's edge hits it;
// - the hit reported is the box entered first; when two are entered at the same
//   distance, the one whose centre lies nearer the ray wins, and after that the one
//   created first;
// - a collider destroyed during a frame is still met until the frame's end, when the
//   destruction happens; switch it off first to make it vanish at once.
// The colliders are kept in a uniform grid that is rebuilt on the first query after a
// transform or a collider changed, so a cast costs the cells it crosses.
class Physics2D {
public:
    // The layer whose colliders the default casts do not see.
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // First collider along the ray from origin in direction (any length but zero), up to
    // distance, among the layers in layerMask.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);

    // The same answer found by testing every collider; the grid is checked and measured
    // against it.
    static RaycastHit2D RaycastLinear(Vec2 origin, Vec2 direction, float distance = Infinity,
                                      int layerMask = DefaultRaycastLayers);

    // A collider whose box contains point (edge included), or nullptr. Of several, the one
    // whose centre is nearest the point, then the one created first.
    static BoxCollider2D* OverlapPoint(Vec2 point, int layerMask = DefaultRaycastLayers);

    // Switched-on colliders on active objects, as the casts see them.
    static int colliderCount();

private:
    friend class BoxCollider2D;
    static void Register(BoxCollider2D* collider);
    static void Unregister(BoxCollider2D* collider);
    static void MarkDirty();
};

}  // namespace pl

#pragma once
#include "platform/core/Math.h"

namespace pl {

class BoxCollider2D;

// What a 2D ray cast met. The collider pointer is only good for the frame of the cast:
// keep a Ref<BoxCollider2D> if it must live longer.
struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;  // nullptr: the ray met nothing
    Vec2 point{};                       // where the ray enters the collider's box
    Vec2 normal{};                      // outward normal of the face it enters through
    float distance = 0;                 // from the origin to point
    float fraction = 0;                 // distance / the cast's length (0 for an unbounded cast)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace pl

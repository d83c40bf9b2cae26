/*
 * Holds a 2D box and keeps Physics2D informed of it: the collider is registered while enabled, and
 * a new size or offset marks the grid for a rebuild at the next query.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace pl {

namespace {
// Only counts up, so of two colliders the lower serial was created first.
uint64_t nextSerial = 1;
}

BoxCollider2D::BoxCollider2D() : serial_(nextSerial++) {}

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset)
    : size_(size), offset_(offset), serial_(nextSerial++) {}

// Destruction may skip OnDisable (a scene torn down at once); never leave a dangling entry.
BoxCollider2D::~BoxCollider2D() { Physics2D::Unregister(this); }

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    // Resizing does not change the transform version, so without this casts would keep meeting the
    // old box.
    Physics2D::MarkDirty();
}

void BoxCollider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Physics2D::MarkDirty();
}

void BoxCollider2D::WorldBounds(Vec2& min, Vec2& max) const {
    Affine2 m = gameObject()->localToWorld();
    Vec2 centre = m.Apply(offset_);
    Vec2 half{std::fabs(size_.x) * m.ScaleX() * 0.5f, std::fabs(size_.y) * m.ScaleY() * 0.5f};
    min = centre - half;
    max = centre + half;
}

void BoxCollider2D::OnEnable() { Physics2D::Register(this); }

void BoxCollider2D::OnDisable() { Physics2D::Unregister(this); }

}  // namespace pl

#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace pl {

namespace {
uint64_t nextSerial = 1;
}

BoxCollider2D::BoxCollider2D() : serial_(nextSerial++) {}

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset)
    : size_(size), offset_(offset), serial_(nextSerial++) {}

// Destruction may skip OnDisable (a scene torn down at once); never leave a dangling entry.
BoxCollider2D::~BoxCollider2D() { Physics2D::Unregister(this); }

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Physics2D::MarkDirty();
}

void BoxCollider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Physics2D::MarkDirty();
}

Vec2 BoxCollider2D::WorldCenter() const { return gameObject()->localToWorld().Apply(offset_); }

Vec2 BoxCollider2D::WorldSize() const {
    Affine2 m = gameObject()->localToWorld();
    return {std::fabs(size_.x) * m.ScaleX(), std::fabs(size_.y) * m.ScaleY()};
}

void BoxCollider2D::OnEnable() { Physics2D::Register(this); }

void BoxCollider2D::OnDisable() { Physics2D::Unregister(this); }

}  // namespace pl

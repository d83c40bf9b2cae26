#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

// A box that 2D ray casts can meet. Size and offset are in the object's local units and
// follow the object's world scale and position; the object's rotation is ignored (the
// box stays axis-aligned in the world), which is all a board of tiles needs.
// Switch it off with SetEnabled(false); casts skip it from that moment.
class BoxCollider2D : public Component {
public:
    BoxCollider2D();
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {});
    ~BoxCollider2D() override;

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The box in world space, as casts see it.
    void WorldBounds(Vec2& min, Vec2& max) const;

    // Creation order of colliders; the last word when two are hit at the same spot.
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 size_{1, 1};
    Vec2 offset_{};
    uint64_t serial_;
};

}  // namespace pl

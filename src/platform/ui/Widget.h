#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

// A rectangle of the interface: size in the object's local units (canvas units under the
// canvas), centred on the object's position unless the pivot says otherwise.
class Widget : public Component {
public:
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    bool raycastTarget = true;  // takes taps (and so blocks what lies behind it)

    // World corners: bottom-left and top-right (rotation is not used by the interface).
    Vec2 WorldMin() const;
    Vec2 WorldMax() const;
    Vec2 WorldCenter() const;
    bool Contains(Vec2 world) const;
    // The rectangle where the player sees it and taps it: the world rectangle, or for a
    // world object under a turned world view, the upright one around its seen centre.
    Vec2 SeenMin() const;
    Vec2 SeenMax() const;
    Vec2 SeenCenter() const { return (SeenMin() + SeenMax()) * 0.5f; }
    bool SeenContains(Vec2 point) const;
    // Group opacity of the enclosing canvas groups.
    float GroupAlpha() const;
    // Whether the enclosing canvas groups let taps through to this widget.
    bool GroupBlocksRaycasts() const;
    bool GroupInteractable() const;
};

}  // namespace pl

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace pl {

// A picture placed in the world (not part of an interface), size in world units.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::white();
    Vec2 size{1, 1};
    int sortingOrder = 0;
};

}  // namespace pl

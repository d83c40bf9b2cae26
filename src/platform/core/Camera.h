#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

// Orthographic camera. It shows 2 × orthographicSize world units vertically in the
// letterboxed 16:9 view; the default 5.4 shows the whole 1920 × 1080 canvas.
class Camera : public Component {
public:
    float orthographicSize = 5.4f;
    Color backgroundColor = Color::rgb(0x2b3a55);

    // The first enabled camera of the active scene, or nullptr.
    static Camera* main();

    // Screen pixels (origin bottom-left) to world, and back. With no camera the view is
    // the default one at the origin.
    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    Vec2 center() const;
    float halfWidth() const;
};

}  // namespace pl

#pragma once
#include "platform/core/Math.h"
#include "platform/core/Screen.h"

namespace pl::gfx {

// What part of the world a frame shows and where: the camera's rectangle, mapped onto the
// letterboxed viewport of the canvas's shape inside the framebuffer.
struct RenderView {
    Vec2 centre{0, 0};
    float halfWidth = 5.4f * 16.f / 9.f, halfHeight = 5.4f;
    Screen::Rect viewport{0, 0, 1920, 1080};  // pixels, origin bottom-left
    int framebufferWidth = 1920, framebufferHeight = 1080;

    float pixelsPerWorld() const { return viewport.h / (2 * halfHeight); }
    // How much larger the whole framebuffer is than the view (1 when the window has the canvas's shape).
    float windowScaleX() const { return viewport.w > 0 ? static_cast<float>(framebufferWidth) / viewport.w : 1; }
    float windowScaleY() const { return viewport.h > 0 ? static_cast<float>(framebufferHeight) / viewport.h : 1; }
    // The view of the active scene's main camera and the current screen size.
    static RenderView Current();
};

}  // namespace pl::gfx

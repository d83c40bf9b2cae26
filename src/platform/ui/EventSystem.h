#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace pl {
class Scene;
class Widget;
class Button;
namespace ui {

// Delivers taps: a press and release over the same button clicks it. A tap goes to the
// topmost widget that takes taps; if that widget belongs to no interactable button the tap
// is swallowed, which is how an open panel shields the board behind it.
class EventSystem {
public:
    static void Process(Scene& scene);
    // Widgets that take taps, in drawing order (last is topmost).
    static std::vector<Widget*> RaycastTargets(Scene& scene);
    // The topmost tap-taking widget at a point of the screen canvases' world (where the
    // player sees it: Widget::SeenContains), or nullptr.
    static Widget* TopmostAt(Scene& scene, Vec2 world);
    // The button that a tap at this world point would press, or nullptr.
    static Button* ButtonAt(Scene& scene, Vec2 world);
    static void Reset();
};

}  // namespace ui
}  // namespace pl

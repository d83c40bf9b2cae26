#pragma once

namespace pl {
class Scene;
namespace ui {

// The layout pass of the frame loop: screens arrange themselves for the canvas's shape,
// then every enabled grid layout on an active object places its children.
struct LayoutPass {
    static void Run(Scene& scene);
};

}  // namespace ui
}  // namespace pl

/*
 * Takes a snapshot of the screen's viewport and size and, when an engine with a main camera
 * exists, of that camera's rectangle; otherwise the default world rectangle stays.
 */
#include "platform/backend/shared/RenderView.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"

namespace pl::gfx {

RenderView RenderView::Current() {
    RenderView v;
    v.viewport = Screen::Viewport();
    v.framebufferWidth = Screen::width();
    v.framebufferHeight = Screen::height();
    if (Engine::HasCurrent())
        if (Camera* cam = Camera::main()) {
            v.centre = cam->center();
            v.halfHeight = cam->halfHeight();
            v.halfWidth = cam->halfWidth();
        }
    return v;
}

}  // namespace pl::gfx

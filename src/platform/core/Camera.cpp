#include "platform/core/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"

namespace pl {

Camera* Camera::main() {
    Scene* s = Engine::Current().activeScene();
    return s ? s->FindObjectOfType<Camera>() : nullptr;
}

Vec2 Camera::center() const { return gameObject()->position().xy(); }
float Camera::halfWidth() const { return orthographicSize * Screen::kReferenceWidth / Screen::kReferenceHeight; }

namespace {
struct View { Vec2 c; float hh, hw; };
View CurrentView() {
    Camera* cam = Camera::main();
    if (!cam) return {{0, 0}, 5.4f, 5.4f * 16.f / 9.f};
    return {cam->center(), cam->orthographicSize, cam->halfWidth()};
}
}  // namespace

Vec2 Camera::ScreenToWorld(Vec2 screen) {
    auto vp = Screen::Viewport();
    View v = CurrentView();
    float u = (screen.x - vp.x) / vp.w * 2 - 1, w = (screen.y - vp.y) / vp.h * 2 - 1;
    return {v.c.x + u * v.hw, v.c.y + w * v.hh};
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    auto vp = Screen::Viewport();
    View v = CurrentView();
    float u = (world.x - v.c.x) / v.hw, w = (world.y - v.c.y) / v.hh;
    return {vp.x + (u + 1) / 2 * vp.w, vp.y + (w + 1) / 2 * vp.h};
}

}  // namespace pl

/*
 * Converts points between screen pixels and world units, and applies the separate world view that
 * can turn, scale and shift objects. Both screen conversions take the centre and half extents from
 * CurrentView, so they undo each other; neither includes the world view, which Seen adds for
 * objects outside screen-space canvases.
 */
#include "platform/core/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Canvas.h"

namespace pl {

// A quarter turn clockwise: right becomes down, up becomes right.
Vec2 WorldView::Show(Vec2 world) const {
    const Vec2 p = turned ? Vec2{world.y, -world.x} : world;
    // The offset comes last and is not scaled: turned, with zoom 2 and offset (1, 0), the point
    // (3, 1) goes to (1, -3), then (3, -6).
    return offset + p * zoom;
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    Scene* s = Engine::Current().activeScene();
    return s ? s->FindObjectOfType<Camera>() : nullptr;
}

Vec2 Camera::center() const { return gameObject()->position().xy(); }
float Camera::halfHeight() const { return orthographicSize * Screen::CanvasSize().y / Screen::kReferenceHeight; }
float Camera::halfWidth() const { return orthographicSize * Screen::CanvasSize().x / Screen::kReferenceHeight; }

namespace {
struct View { Vec2 c; float hh, hw; };
View CurrentView() {
    Camera* cam = Camera::main();
    if (!cam) {
        const Vec2 canvas = Screen::CanvasSize() / Canvas::kUnitsPerWorldUnit;
        return {{0, 0}, canvas.y / 2, canvas.x / 2};
    }
    return {cam->center(), cam->halfHeight(), cam->halfWidth()};
}
}  // namespace

Vec2 Camera::ScreenToWorld(Vec2 screen) {
    auto vp = Screen::Viewport();
    View v = CurrentView();
    // The viewport's edges map to -1 and 1, with no clamping outside: x 700 in a viewport 800 wide
    // starting at 100 gives 0.5.
    float u = (screen.x - vp.x) / vp.w * 2 - 1, w = (screen.y - vp.y) / vp.h * 2 - 1;
    return {v.c.x + u * v.hw, v.c.y + w * v.hh};
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    auto vp = Screen::Viewport();
    View v = CurrentView();
    float u = (world.x - v.c.x) / v.hw, w = (world.y - v.c.y) / v.hh;
    return {vp.x + (u + 1) / 2 * vp.w, vp.y + (w + 1) / 2 * vp.h};
}

WorldView Camera::CurrentWorldView() {
    // Every widget's tap test asks for the view: the camera found once a frame answers
    // until the frame, the scene or the camera changes.
    static Ref<Camera> cached;
    static long cachedFrame = -1;
    Camera* cam = cached.get();
    const Scene* scene = Engine::HasCurrent() ? Engine::Current().activeScene() : nullptr;
    // A camera disabled within the frame is replaced at once; while none is found, every call
    // searches again.
    if (!cam || cachedFrame != Time::frameCount() || cam->gameObject()->scene() != scene || !cam->enabled()) {
        cam = main();
        cached = cam;
        cachedFrame = Time::frameCount();
    }
    return cam ? cam->worldView : WorldView{};
}

bool Camera::InWorldView(const GameObject* o) {
    // The walk starts at the object itself, and a canvas without screenSpace does not end it.
    for (; o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->screenSpace) return false;
    return true;
}

Vec2 Camera::Seen(const GameObject* object, Vec2 world) {
    const WorldView view = CurrentWorldView();
    return view.identity() || !InWorldView(object) ? world : view.Show(world);
}

}  // namespace pl

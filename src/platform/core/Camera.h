#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

class GameObject;

// How the camera shows the world outside the screen canvases. In portrait the play scene
// turns the board's world a quarter clockwise, scales it and moves it, so that a long board
// runs down the screen; every picture and text stays upright, only where it stands turns.
// The rules never see this: they keep working in the world as it is.
struct WorldView {
    bool turned = false;
    float zoom = 1;
    Vec2 offset{0, 0};

    Vec2 Show(Vec2 world) const;  // where a world point is seen
    bool identity() const { return !turned && zoom == 1 && offset == Vec2{0, 0}; }
};

// Orthographic camera. orthographicSize is half the world height of the canvas's 1080-unit
// side: the default 5.4 shows the whole 1920 × 1080 canvas in landscape and the whole
// 1080-wide canvas, as tall as the window's shape asks, in portrait.
class Camera : public Component {
public:
    float orthographicSize = 5.4f;
    Color backgroundColor = Color::rgb(0x2b3a55);
    WorldView worldView;

    // The first enabled camera of the active scene, or nullptr.
    static Camera* main();

    // Screen pixels (origin bottom-left) to world, and back. With no camera the view is
    // the default one at the origin. These are the coordinates of the screen canvases; a
    // turned world object is seen at WorldView::Show of its world position.
    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    // The main camera's world view (identity without a camera).
    static WorldView CurrentWorldView();
    // Whether the world view moves this object: it is not under a screen-space canvas.
    static bool InWorldView(const GameObject* object);
    // Where a world point of this object is seen, in screen-canvas world coordinates.
    static Vec2 Seen(const GameObject* object, Vec2 world);

    Vec2 center() const;
    float halfHeight() const;
    float halfWidth() const;
};

}  // namespace pl

#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl {

class Widget;

// Arranges an interface for the canvas's shape. The positions and widget sizes the scene
// was built with are the landscape arrangement; when the canvas turns portrait (or the
// window, or its safe area, changes), the layout pass puts every object under this one
// back as it was built and then calls `arrange`, which moves what the shape asks to move.
// So a turn of the phone and back restores the landscape screen, and a control added to a
// screen later keeps its built place unless an arrangement moves it. Scales are left to the
// game (bars show their share with one): an arrangement that scales an object sets its
// scale for every shape.
class ShapeLayout : public Component {
public:
    struct Shape {
        Vec2 canvas;             // canvas units: 1920 × 1080, or 1080 × the portrait height
        Vec2 safeMin, safeMax;   // the safe part of the canvas, around its centre
        bool portrait() const { return canvas.y > canvas.x; }
    };
    std::function<void(GameObject& root, const Shape& shape)> arrange;

    // The shape of the canvas now.
    static Shape Current();
    // Arranges again if the shape changed since the last time (the layout pass calls it).
    void Apply();
    // Arranges now, whatever the last shape was.
    void Rearrange();

private:
    struct Built {
        Ref<GameObject> object;
        Vec3 position;
        Ref<Widget> widget;
        Vec2 size;
    };
    void Remember();

    std::vector<Built> built_;
    bool remembered_ = false, arranged_ = false;
    Shape last_{};
};

}  // namespace pl

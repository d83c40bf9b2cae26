#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "storage/Bounds.h"

namespace pairlink {

// Which axes a drag moves the camera along.
enum class DragAxes { XY = 0, X = 1, y = 2 };
// Where the camera starts: where the player left it, or on the newest unlocked level.
enum class CameraPosition { SaveCurrent = 0, WithNextLevel = 1 };

// The level map's camera: the map follows the finger, and the view never leaves the map.
// Sits on the camera object; the level map fills defaultPosition before the start step.
class CameraControls : public pl::Component {
public:
    float dragSpeed = 100;         // the camera moves by finger pixels × dragSpeed × frame time
    pl::Vec2 sizeX{-15, -10};      // lower-left corner of the map
    pl::Vec2 sizeY{15, 10};        // upper-right corner of the map
    DragAxes dragAxes = DragAxes::XY;
    CameraPosition cameraPosition = CameraPosition::SaveCurrent;
    Bounds bounds;                 // designer-set: the map as configured; its size gives mapX, mapY
    pl::Vec3 defaultPosition{};    // zero: leave the camera where the scene put it
    pl::Vec3 touchPos{};           // finger movement of this frame, pixels
    pl::Vec3 moveDir{};
    float mapX = 0, mapY = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // limits of the camera centre
    float vertExtent = 0, horzExtent = 0;          // half the view, world units

    void Awake() override;
    void Start() override;
    void Update() override;
    // The view's half extents and the camera's limits for the canvas's shape now.
    void MeasureView();
    void DragCam();

private:
    // The movement of touch 0, or of the held pointer where there are no touches (a mouse).
    bool FingerMoved(pl::Vec2& delta);
    pl::Vec2 lastPointer_;
    bool pointerWasHeld_ = false;
};

}  // namespace pairlink

#include "storage/CameraControls.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace pairlink {
namespace {

// On an axis where the map is narrower than the view there is no room to move: the view
// stays centred on the map (the middle of the two limits is the map's centre).
float ClampAxis(float v, float lo, float hi) {
    if (lo > hi) return (lo + hi) * 0.5f;
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

void CameraControls::Awake() { gameObject()->tag = "MainCamera"; }

void CameraControls::Start() {
    if (defaultPosition != pl::Vec3{}) {
        const float z = gameObject()->position().z;
        gameObject()->SetPosition({defaultPosition.x, defaultPosition.y, z});
    }
    mapX = bounds.size.x;
    mapY = bounds.size.y;
    bounds.SetMinMax({sizeX.x, sizeX.y, 0}, {sizeY.x, sizeY.y, 0});
    MeasureView();
}

void CameraControls::MeasureView() {
    // The camera shows the canvas, letterboxed inside the window: its shape (landscape, or
    // portrait on a phone held upright) gives the extents, not the window's.
    auto* camera = GetComponent<pl::Camera>();
    vertExtent = camera ? camera->halfHeight() : 5.4f;
    horzExtent = camera ? camera->halfWidth() : 9.6f;

    const pl::Vec3 c = bounds.center;
    minX = horzExtent - (mapX / 2 - c.x);
    maxX = (mapX / 2 + c.x) - horzExtent;
    minY = vertExtent - (mapY / 2 - c.y);
    maxY = (mapY / 2 + c.y) - vertExtent;
}

void CameraControls::Update() {
    MeasureView();  // the phone may have turned
    DragCam();
    const pl::Vec3 p = gameObject()->position();
    gameObject()->SetPosition({ClampAxis(p.x, minX, maxX), ClampAxis(p.y, minY, maxY), p.z});
}

void CameraControls::DragCam() {
    pl::Vec2 delta;
    if (!FingerMoved(delta)) return;
    touchPos = {delta.x, delta.y, 0};
    switch (dragAxes) {
        case DragAxes::XY: moveDir = {touchPos.x, touchPos.y, 0}; break;
        case DragAxes::X: moveDir = {touchPos.x, 0, 0}; break;
        case DragAxes::y: moveDir = {0, touchPos.y, 0}; break;
        default: break;  // an unknown setting keeps the last direction
    }
    gameObject()->SetPosition(gameObject()->position() - moveDir * (dragSpeed * pl::Time::deltaTime()));
}

bool CameraControls::FingerMoved(pl::Vec2& delta) {
    const pl::Vec2 pointer = pl::Input::mousePosition();
    const bool held = pl::Input::GetMouseButton(0);
    const bool pointerMoved = held && pointerWasHeld_ && pointer != lastPointer_;
    delta = pointer - lastPointer_;
    lastPointer_ = pointer;
    pointerWasHeld_ = held;
    if (pl::Input::touchCount() > 0) {
        const pl::Touch& t = pl::Input::GetTouch(0);
        delta = t.deltaPosition;
        return t.phase == pl::TouchPhase::Moved;
    }
    return pointerMoved;
}

}  // namespace pairlink

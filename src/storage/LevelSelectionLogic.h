#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "storage/LevelList.h"

namespace pairlink {

class CameraControls;

// The level map: draws each level as locked, playable or finished from the stored results,
// and opens the level scene "LV" + index on a short tap on a playable level.
class LevelSelectionLogic : public pl::Component {
public:
    std::vector<LevelList> levelList;  // designer-set, in play order
    pl::Vec2 touchPos;                 // world point under the pointer while it is held
    pl::Ref<CameraControls> cam;
    float touchTime = 0;               // seconds the pointer has been held
    float reactTime = 0.25f;           // the longest press that is still a tap
    bool text = false;                 // a level was chosen; the loading text watches it

    // Builds the map's state from the store before the camera's start step places the camera.
    void Awake() override;
    void Update() override;

    static constexpr const char* kCameraKey = "currentCamPos";

private:
    CameraControls* FindCamera() const;
    void LoadResults();
    void DrawLevels();
    void ChooseLevelAt(pl::Vec2 point);
};

}  // namespace pairlink

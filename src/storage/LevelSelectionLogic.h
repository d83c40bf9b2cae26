#pragma once
#include <string>
#include <vector>

#include "game/GameMode.h"

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "storage/LevelList.h"

namespace pairlink {

class CameraControls;

// The level map: draws each level as locked, playable or finished from the stored results,
// and opens the level scene "LV" + index on a short tap on a playable level. Given a target
// scene, it is a mode's level list instead: results come from the mode's best stars, a
// level is open up to the mode's reached level (and after any won one), and a tap opens the
// target scene (the play scene) at that level of the mode.
class LevelSelectionLogic : public pl::Component {
public:
    std::vector<LevelList> levelList;  // designer-set, in play order
    // Designer-set: empty for the map's own level scenes, else the scene that plays a chosen
    // level of `mode`, whose stored keys begin with `modeName`.
    std::string targetScene;
    KuvoGame::GameMode mode = KuvoGame::GameMode::ClassicEasy;
    std::string modeName;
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

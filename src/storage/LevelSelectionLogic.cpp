/*
 * Runs the level map in two stages. Awake finds the camera, loads the results and draws the list,
 * in that order, because drawing unlocks levels from the results and may give the camera its start
 * position. After that, Update follows the held pointer and, on release, passes the last held
 * point to ChooseLevelAt. Whether targetScene is empty selects both the store the results come
 * from and the way a level is opened.
 */
#include "storage/LevelSelectionLogic.h"

#include <string>

#include "game/GlobalValue.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "storage/Bounds.h"
#include "storage/CameraControls.h"
#include "storage/Data.h"
#include "storage/ValueStoreX.h"

namespace pairlink {

CameraControls* LevelSelectionLogic::FindCamera() const {
    for (auto* o : gameObject()->scene()->FindObjectsWithTag("MainCamera"))
        if (auto* c = o->GetComponent<CameraControls>()) return c;
    // The camera tags itself when it is created, which may come after the map in scene order.
    return gameObject()->scene()->FindObjectOfType<CameraControls>();
}

void LevelSelectionLogic::Awake() {
    cam = FindCamera();
    // CameraControls::Start applies this position, and takes all zeros to mean that none was set.
    if (cam && cam->cameraPosition == CameraPosition::SaveCurrent && pl::PlayerPrefs::HasKey(kCameraKey))
        cam->defaultPosition = ValueStoreX::GetVector3(kCameraKey);
    LoadResults();
    DrawLevels();
}

void LevelSelectionLogic::LoadResults() {
    if (!targetScene.empty()) {
        const int reach = GlobalValue::Reach(modeName);
        for (auto& level : levelList) {
            level.starsCount = GlobalValue::LevelStars(modeName, level.LevelIndex);
            level.isFinished = level.starsCount > 0;
            // A level already marked unlocked stays so: with reach 3, indexes up to 3 open here,
            // and DrawLevels may add the one after a finished level.
            level.unlocked = level.unlocked || level.LevelIndex <= reach;
        }
        return;
    }
    for (auto& level : levelList) {
        const std::string finished = Data::FinishedKey(level.LevelIndex), stars = Data::StarsKey(level.LevelIndex);
        // An absent key leaves the value already in the list.
        if (pl::PlayerPrefs::HasKey(finished)) level.isFinished = ValueStoreX::GetBool(finished);
        if (pl::PlayerPrefs::HasKey(stars)) level.starsCount = pl::PlayerPrefs::GetInt(stars);
    }
}

// One pass in list order: a finished level unlocks the next one before that one is drawn.
void LevelSelectionLogic::DrawLevels() {
    for (size_t i = 0; i < levelList.size(); ++i) {
        LevelList& level = levelList[i];
        const LevelSettings& look = level.levelSettings;
        if (level.isFinished) {
            if (level.Stats) {
                // Any other count keeps the picture the renderer already has.
                if (level.starsCount == 1) level.Stats->sprite = look.OneStar;
                else if (level.starsCount == 2) level.Stats->sprite = look.TwoStars;
                else if (level.starsCount == 3) level.Stats->sprite = look.ThreeStars;
            }
            if (i + 1 < levelList.size()) {
                LevelList& next = levelList[i + 1];
                next.unlocked = true;
                // Later finished levels overwrite earlier ones, so the camera ends at the level
                // after the furthest finished one that has a successor with a button.
                if (cam && cam->cameraPosition == CameraPosition::WithNextLevel && next.LevelObject)
                    cam->defaultPosition = next.LevelObject->gameObject()->position();
            }
        }
        if (level.Stats) level.Stats->gameObject()->SetActive(level.unlocked);
        if (level.LevelObject) level.LevelObject->sprite = level.unlocked ? look.LevelUnlocked : look.LevelLocked;
    }
}

void LevelSelectionLogic::Update() {
    // A press and release inside one frame still counts as held for that frame.
    if (pl::Input::GetMouseButton(0) || pl::Input::GetMouseButtonDown(0)) {
        touchPos = pl::Camera::ScreenToWorld(pl::Input::mousePosition());
        touchTime += pl::Time::deltaTime();
    }
    if (!pl::Input::GetMouseButtonUp(0)) return;
    ChooseLevelAt(touchPos);
    // Cleared only after ChooseLevelAt has compared the press time with reactTime.
    touchTime = 0;
}

void LevelSelectionLogic::ChooseLevelAt(pl::Vec2 point) {
    // A tap on the map's own buttons (home) is theirs, even over a level.
    if (pl::ui::EventSystem::TopmostAt(*gameObject()->scene(), point)) return;
    for (auto& level : levelList) {
        if (!level.unlocked || !level.LevelObject) continue;
        // The box has no depth and the point is at z 0, so a button must sit at z 0 to be hit. The
        // time test is strict: a press of exactly reactTime is too long.
        if (!Bounds::Of(*level.LevelObject).Contains({point.x, point.y, 0}) || !(touchTime < reactTime)) continue;
        if (targetScene.empty()) {
            pl::Engine::Current().LoadSceneAsync("LV" + std::to_string(level.LevelIndex));
        } else {
            // Mode and level are set before the load is requested, so they are in place when the
            // target scene starts.
            GlobalValue::Mode(mode);
            GlobalValue::chosenLevel = level.LevelIndex;
            pl::Engine::Current().LoadSceneAsync(targetScene);
        }
        text = true;
        // Awake reads this back on the next visit when the camera is set to SaveCurrent.
        if (cam) ValueStoreX::SetVector3(kCameraKey, cam->gameObject()->position());
    }
}

}  // namespace pairlink

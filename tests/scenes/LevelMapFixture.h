// The level map through the game's real build list on the headless runner.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "TestClips.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/DrawList.h"
#include "scenes/BuildList.h"
#include "scenes/LevelMapScene.h"
#include "storage/CameraControls.h"
#include "storage/Data.h"
#include "storage/LevelSelectionLogic.h"

namespace pairlink::testing {

// A stored result for one level, as the level finish writes it.
struct Result {
    int level;
    int finished;  // the stored flag: 1 is finished, anything else is not
    int stars;
};

class LevelMapFixture : public ::testing::Test {
protected:
    LevelMapFixture() {
        InstallTestClips();
        RegisterScenes(runner.engine());
        // A variant of the map for the camera's other start mode, after the real build list.
        runner.engine().AddScene("MapWithNextLevel", [](pl::Scene& s) {
            BuildLevelMapScene(s, {.cameraPosition = CameraPosition::WithNextLevel});
        });
    }

    static void Store(std::initializer_list<Result> results) {
        for (const Result& r : results) {
            pl::PlayerPrefs::SetInt(Data::FinishedKey(r.level), r.finished);
            pl::PlayerPrefs::SetInt(Data::StarsKey(r.level), r.stars);
        }
    }

    void OpenMap(const char* scene = "SelectLevel") { runner.Load(scene); }
    std::string Scene() { return runner.scene().name(); }
    LevelSelectionLogic* Logic() { return runner.Find("LevelSelection")->GetComponent<LevelSelectionLogic>(); }
    CameraControls* Cam() { return runner.Find("Main Camera")->GetComponent<CameraControls>(); }
    pl::Vec3 CameraAt() { return runner.Find("Main Camera")->position(); }
    const LevelList& Entry(int level) { return Logic()->levelList.at(static_cast<size_t>(level - kMapFirstLevel)); }
    pl::Vec2 Node(int level) { return runner.Find("Level" + std::to_string(level))->position().xy(); }

    // The map as a player reads it, one character per level in play order: '#' locked,
    // 'o' open with no stars earned, '1' to '3' open with that many stars lit.
    std::string MapText() {
        std::string out;
        for (const LevelList& e : Logic()->levelList) {
            const bool open = e.LevelObject->sprite == e.levelSettings.LevelUnlocked;
            EXPECT_EQ(open, e.Stats->gameObject()->activeSelf()) << "level " << e.LevelIndex;
            const std::string stars = "Level" + std::to_string(e.LevelIndex) + "Stars";
            int lit = 0;
            for (int i = 1; i <= 3; ++i)
                for (auto* item : runner.drawList().ByObject(stars + std::to_string(i)))
                    lit += item->sprite == "ui/star_on";
            out += !open ? '#' : lit == 0 ? 'o' : static_cast<char>('0' + lit);
        }
        return out;
    }

    // The pointer goes down at a screen point, stays held for `frames` frames in all, and is
    // released on the frame after.
    void Press(pl::Vec2 pixels, int frames) {
        for (int i = 0; i < frames; ++i) {
            pl::Input::SetPointer(pixels, true);
            runner.Step();
        }
        pl::Input::SetPointer(pixels, false);
        runner.Step();
    }
    void PressWorld(pl::Vec2 world, int frames) { Press(pl::Camera::WorldToScreen(world), frames); }

    pl::HeadlessRunner runner{3};
};

}  // namespace pairlink::testing

#pragma once
// A play scene with one board drawn as text, the real HUD and panels, and helpers that tap
// tiles and buttons the way a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClips.h"
#include "audio/SoundManager.h"
#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/LineEffectTemplate.h"
#include "scenes/Panels.h"
#include "scenes/PlayScene.h"
#include "scenes/PlaySceneDrawing.h"
#include "screens/MenuManager.h"

namespace pairlink::testing {

class PlayFixture : public ::testing::Test {
protected:
    PlayFixture() {
        InstallTestClips();
        GlobalValue::isMusic = GlobalValue::isSound = true;
        runner.engine().AddScene("play", [this](pl::Scene& s) {
            PlaySceneOptions options;
            options.board = level;
            options.lineEffect = lineEffect;
            options.bareMenuManager = false;
            BuildPlayScene(s, options);
            BuildPlayScreens(s);
        });
    }
    ~PlayFixture() override { GlobalValue::isMusic = GlobalValue::isSound = true; }

    // Loads the play scene with this board drawing and waits until the start panel is up and
    // the board has finished its start-up; `setUp` may change the level first.
    template <class SetUp = void (*)(LevelBoard&)>
    void Open(const std::string& rows, SetUp setUp = [](LevelBoard&) {}) {
        auto load = ParseBoardDrawing(rows, "test board");
        ASSERT_TRUE(load.drawing) << load.error;
        drawing = *load.drawing;
        level = LevelBoardFor(drawing);
        setUp(level);
        runner.Load("play");
        ASSERT_TRUE(runner.StepUntil([&] { return Shown("GUI_StartUI"); }, 10));
        runner.StepSeconds(1.2f);  // the board's one-second start-up check is over
        ApplyDrawing(board(), drawing);
    }
    // Open, then press play.
    template <class SetUp = void (*)(LevelBoard&)>
    void Play(const std::string& rows, SetUp setUp = [](LevelBoard&) {}) {
        Open(rows, setUp);
        ASSERT_TRUE(Tap("PlayButton"));
        ASSERT_EQ(game().State, GameManager::GameState::Playing);
    }

    GameManager& game() { return *GameManager::Instance; }
    HandleGameplay& board() { return *HandleGameplay::Instance; }
    MenuManager& menu() { return *MenuManager::Instance; }
    SoundManager& sound() { return *SoundManager::instance; }

    bool Shown(const char* name) { return runner.Find(name) != nullptr; }
    bool Tap(const char* name) { return runner.TapObject(name); }
    void TapTile(int row, int col) { runner.TapWorld(BoardGeometry(board()).World({row, col})); }
    // An object by name, or by a path from a named object ("GUI_Pause/Card/MusicButton").
    pl::GameObject* Object(const std::string& path) {
        auto slash = path.find('/');
        pl::GameObject* o = runner.Find(path.substr(0, slash), true);
        return o && slash != std::string::npos ? o->Find(path.substr(slash + 1)) : o;
    }
    std::string TextOf(const std::string& path) {
        pl::GameObject* o = Object(path);
        return o ? o->GetComponent<pl::Text>()->text : "<no " + path + ">";
    }
    // Volumes at which a clip started, in order.
    std::vector<float> Starts(const std::string& clip) {
        std::vector<float> out;
        for (auto& e : runner.sounds())
            if (e.kind == pl::AudioMixer::Event::Kind::Start && e.clip == clip) out.push_back(e.volume);
        return out;
    }

    pl::HeadlessRunner runner{3};
    LevelBoard level;
    BoardDrawing drawing;
    pl::Template lineEffect = MakeLineEffectTemplate();
};

}  // namespace pairlink::testing

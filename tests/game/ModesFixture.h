#pragma once
// The game's play scene on the headless runner, entered the way the home screen enters it:
// the chosen mode is set and "play" is loaded. One runner (one engine) at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/BuildList.h"
#include "scenes/LevelFile.h"
#include "scenes/PlaySceneDrawing.h"

namespace pairlink {

class ModesFixture : public testing::Test {
protected:
    std::unique_ptr<pl::HeadlessRunner> runner;
    LevelLoad levels = LevelFile::LoadAll();

    void SetUp() override { ASSERT_TRUE(levels.ok()) << levels.ErrorText(); }

    // A fresh game: a new engine with an empty preference store.
    void NewGame(uint64_t seed = 5) {
        runner.reset();
        runner = std::make_unique<pl::HeadlessRunner>(seed);
        RegisterScenes(runner->engine());
    }
    // Chooses the mode and opens the play scene up to its start panel (or only until the
    // container has switched its board on).
    void Play(KuvoGame::GameMode mode, bool toStartPanel = true) {
        GlobalValue::Mode(mode);
        runner->Load("play");
        if (toStartPanel) WaitForStartPanel();
        else runner->StepFrames(2);
    }
    void WaitForStartPanel() {
        ASSERT_TRUE(runner->StepUntil([&] { return Shown("GUI_StartUI"); }, 30));
        runner->StepSeconds(1.2f);  // past the board's one-second start-up check
    }
    // A way out reloads the play scene on the next frame.
    void WaitForReload() {
        runner->Step();
        ASSERT_EQ(runner->scene().name(), "play");
        WaitForStartPanel();
    }

    const ModeLevels& Levels(KuvoGame::GameMode mode) const { return *levels.levels.ForMode(mode); }
    GameManager& game() { return *GameManager::Instance; }
    HandleGameplay& board() { return *HandleGameplay::Instance; }
    bool Shown(const char* name) { return runner->Find(name) != nullptr; }

    // The container is the only one on, and the board of the level is the only board on in it.
    void ExpectPlaying(const std::string& container, int level) {
        for (const auto& c : LevelFile::Containers())
            EXPECT_EQ(Shown(c.object), container == c.object) << c.object;
        pl::GameObject* box = runner->Find(container);
        ASSERT_TRUE(box);
        for (pl::GameObject* child : box->children())
            EXPECT_EQ(child->activeSelf(), child->name == "Level" + std::to_string(level)) << child->name;
        ASSERT_TRUE(HandleGameplay::Instance);
        EXPECT_EQ(board().gameObject()->name, "Level" + std::to_string(level));
        EXPECT_EQ(board().gameObject()->parent(), box);
    }

    // Replaces the dealt board by a small drawn one (in its top-left corner).
    void Draw(const char* rows) {
        auto load = ParseBoardDrawing(rows, "test board");
        ASSERT_TRUE(load.drawing) << load.error;
        ApplyDrawing(board(), *load.drawing);
    }
    void TapTile(int row, int col) { runner->TapWorld(BoardGeometry(board()).World({row, col})); }

    // Clears the level in four taps (pressing play first, unless the game already runs).
    void WinWithTwoPairs(bool pressPlay = true) {
        Draw("AABB\n");
        board()._ArcadeGravityDirection = HandleGameplay::ArcadeGravityDirection::None;  // the row stays drawn
        if (pressPlay) {
            ASSERT_TRUE(runner->TapObject("PlayButton"));
        }
        TapTile(0, 0);
        TapTile(0, 1);
        TapTile(0, 2);
        TapTile(0, 3);
        ASSERT_EQ(game().State, GameManager::GameState::GameSuccess);
        runner->StepSeconds(0.5f);  // the last tiles are scored just after the success
    }
};

}  // namespace pairlink

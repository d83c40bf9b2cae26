// The whole puzzle flow through the game's own build list: from the home screen into a mode,
// through a level and its panels, and on to the next level or back home.
#include <gtest/gtest.h>

#include <string>

#include "TestClips.h"
#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "board/model/LinkSearch.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BuildList.h"
#include "scenes/PlaySceneDrawing.h"

namespace pairlink {
namespace {

using State = GameManager::GameState;

class PlayFlowTest : public ::testing::Test {
protected:
    PlayFlowTest() {
        testing::InstallTestClips();
        GlobalValue::isMusic = GlobalValue::isSound = true;
        GlobalValue::gameMode = KuvoGame::GameMode::ClassicEasy;
        RegisterScenes(runner.engine());
        runner.Load(0);
    }

    GameManager& game() { return *GameManager::Instance; }
    HandleGameplay& board() { return *HandleGameplay::Instance; }
    bool Shown(const char* name) { return runner.Find(name) != nullptr; }
    bool Tap(const char* name) { return runner.TapObject(name); }
    void TapTile(int row, int col) { runner.TapWorld(BoardGeometry(board()).World({row, col})); }
    std::string TextOf(const char* name) { return runner.Find(name, true)->GetComponent<pl::Text>()->text; }

    // From the home screen into a mode, up to its start panel.
    void EnterMode(const char* menu, const char* mode) {
        ASSERT_EQ(runner.scene().name(), "Home");
        ASSERT_TRUE(Tap(menu));
        ASSERT_TRUE(Tap(mode));
        runner.Step();
        ASSERT_EQ(runner.scene().name(), "play");
        WaitForStartPanel();
    }
    void WaitForStartPanel() {
        ASSERT_TRUE(runner.StepUntil([&] { return Shown("GUI_StartUI"); }, 20));
        runner.StepSeconds(1.2f);  // past the board's one-second start-up check
    }
    // Replaces the dealt board by a small drawn one, so the level can be cleared in a few taps.
    void Draw(const char* rows) {
        auto load = ParseBoardDrawing(rows, "flow board");
        ASSERT_TRUE(load.drawing) << load.error;
        ApplyDrawing(board(), *load.drawing);
    }
    // The level's gravity may slide the drawn tiles away from where they were drawn: each
    // pair is tapped where its tiles have come to rest.
    void ClearTwoPairs() {
        Draw("AABB\n");
        ASSERT_TRUE(Tap("PlayButton"));
        for (int pair = 0; pair < 2; ++pair) {
            runner.StepSeconds(1.5f);
            ASSERT_GE(board().kuvoItems.size(), 2u);
            const pl::Vec2 a = board().kuvoItems[0]->gameObject()->position().xy();
            const pl::Vec2 b = board().kuvoItems[1]->gameObject()->position().xy();
            runner.TapWorld(a);
            runner.TapWorld(b);
        }
        ASSERT_EQ(game().State, State::GameSuccess);
    }

    pl::HeadlessRunner runner{11};
};

TEST_F(PlayFlowTest, FromHomeThroughALevelToTheNextOne) {
    EnterMode("ClassicButton", "ClassicEasyButton");
    // The chosen mode's container holds the running board; the others are off.
    EXPECT_TRUE(Shown("_ClassicEasy"));
    for (const char* other : {"_ClassicMedium", "_ClassicHard", "ArcadeNoMistake", "ArcadeExplosion", "ArcadeTimeChallenge"})
        EXPECT_FALSE(Shown(other)) << other;
    EXPECT_EQ(board().gameObject()->name, "Level1");
    EXPECT_FALSE(board().kuvoItems.empty());
    EXPECT_EQ(TextOf("ModeText"), "Classic Easy");
    EXPECT_EQ(TextOf("TimerText"), "---");

    Draw("AABB\n");
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_EQ(game().State, State::Playing);
    TapTile(0, 0);
    TapTile(0, 1);
    // The link's line is drawn, and half a second later parked under the effect container.
    EXPECT_EQ(runner.drawList().ByObject("Line1").size(), 1u);
    pl::GameObject* effect = runner.Find("LineEffect");
    ASSERT_TRUE(effect);
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->parent(), board().EffectContainer.get());

    TapTile(0, 2);
    TapTile(0, 3);
    EXPECT_EQ(game().State, State::GameSuccess);
    EXPECT_TRUE(Shown("GUI_Success"));
    EXPECT_FALSE(Shown("GUI_WIN"));
    runner.StepSeconds(0.5f);
    auto* star1 = runner.Find("GUI_Success")->Find("Card/Star1")->GetComponent<pl::Image>();
    EXPECT_EQ(star1->color, pl::Color::white());  // a cleared board earns at least one star

    int score = game().Score;
    ASSERT_TRUE(Tap("NextButton"));
    runner.Step();
    ASSERT_EQ(runner.scene().name(), "play");
    WaitForStartPanel();
    EXPECT_EQ(game().CurrentLevel, 2);
    EXPECT_EQ(game().Score, score);
    EXPECT_EQ(board().gameObject()->name, "Level2");
    EXPECT_EQ(TextOf("LevelText"), "Level 2");
}

TEST_F(PlayFlowTest, TheModesLastLevelEndsInTheWinPanelAndHomeStartsTheModeOver) {
    GlobalValue::Reach("Time Challenge", 12);
    EnterMode("ArcadeButton", "TimeChallengeButton");
    ASSERT_EQ(game().CurrentLevel, game().TotalLevel);
    EXPECT_TRUE(Shown("ArcadeTimeChallenge"));
    ClearTwoPairs();
    EXPECT_TRUE(Shown("GUI_WIN"));
    EXPECT_FALSE(Shown("GUI_Success"));
    ASSERT_TRUE(Tap("HomeButton"));
    runner.Step();
    EXPECT_EQ(runner.scene().name(), "Home");
    EXPECT_TRUE(pl::Log::Contains("Complete this Mode"));
    EXPECT_EQ(GlobalValue::Reach("Time Challenge"), 1);
}

TEST_F(PlayFlowTest, RestartFromThePausePanelReplaysTheLevelInTheSameMode) {
    EnterMode("ArcadeButton", "NoMistakeButton");
    ASSERT_TRUE(Tap("PlayButton"));
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(Tap("RestartButton"));
    runner.Step();
    ASSERT_EQ(runner.scene().name(), "play");
    EXPECT_TRUE(Shown("ArcadeNoMistake"));
    EXPECT_EQ(game().State, State::Menu);
    WaitForStartPanel();
    EXPECT_EQ(game().CurrentLevel, 1);
}

}  // namespace
}  // namespace pairlink

namespace pairlink {
namespace {

// While the tiles show up the board and the HUD take no taps, as under an open panel: a
// linkable pair tapped then stays, pause opens nothing, and the score stays 0. After play
// the same pair links.
TEST_F(PlayFlowTest, TapsDuringTheShowUpReachNeitherTheBoardNorTheHud) {
    ASSERT_TRUE(Tap("ClassicButton"));
    ASSERT_TRUE(Tap("ClassicEasyButton"));
    runner.Step();
    ASSERT_EQ(runner.scene().name(), "play");
    runner.StepSeconds(0.5f);
    ASSERT_FALSE(Shown("GUI_StartUI")) << "the show-up is over too soon for this test";
    const auto pair = FindHint(board().model);
    ASSERT_TRUE(pair);
    const size_t tiles = board().kuvoItems.size();
    auto tapPair = [&] {
        runner.TapWorld(BoardGeometry(board()).World(board().model.tile(pair->to).cell));
        runner.TapWorld(BoardGeometry(board()).World(board().model.tile(pair->from).cell));
    };
    tapPair();
    EXPECT_EQ(board().kuvoItems.size(), tiles);
    EXPECT_FALSE(board().startItem);
    for (const char* button : {"PauseButton", "HintButton", "SwapButton"}) runner.TapObject(button);
    runner.Step();
    EXPECT_NE(game().State, State::Pause);
    EXPECT_FALSE(Shown("GUI_Pause"));
    EXPECT_EQ(game().Score, 0);

    WaitForStartPanel();
    ASSERT_TRUE(Tap("PlayButton"));
    tapPair();
    EXPECT_EQ(board().kuvoItems.size(), tiles - 2);
}

}  // namespace
}  // namespace pairlink

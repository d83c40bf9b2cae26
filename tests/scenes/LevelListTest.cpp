// A mode's level list: every level with its best stars, earlier levels played again for more
// stars, and a replay that never takes away progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClips.h"
#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "game/UI_StarsManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/BuildList.h"
#include "scenes/PlaySceneDrawing.h"
#include "storage/StarsRow.h"

namespace pairlink {
namespace {

using State = GameManager::GameState;
// The mode's name as the store keys and the list's title spell it. It has to stay in step with
// GameMode::ClassicEasy, which the fixture selects.
const std::string kMode = "Classic Easy";

// Fixture that moves between the home screen, the play scene and the level list in a single run.
// Win plays a level to its end with a chosen number of stars, and Level reads what the list shows
// for one, so that the two can be compared.
class LevelListTest : public ::testing::Test {
protected:
    // chosenLevel is static and decides which level the play scene opens, so it is cleared before
    // the first load and again in the destructor. A value left by another test would turn a normal
    // game into a replay.
    LevelListTest() {
        testing::InstallTestClips();
        GlobalValue::gameMode = KuvoGame::GameMode::ClassicEasy;
        GlobalValue::chosenLevel = 0;
        RegisterScenes(runner.engine());
        runner.Load(0);
    }
    ~LevelListTest() override { GlobalValue::chosenLevel = 0; }

    GameManager& game() { return *GameManager::Instance; }
    bool Shown(const char* name) { return runner.Find(name) != nullptr; }
    bool Tap(const char* name) { return runner.TapObject(name); }

    // The play scene must be running already, so callers step once after the tap that loads it.
    void WaitForStartPanel() {
        ASSERT_EQ(runner.scene().name(), "play");
        ASSERT_TRUE(runner.StepUntil([&] { return Shown("GUI_StartUI"); }, 20));
        runner.StepSeconds(1.2f);
    }
    // Clears the level on a small drawn board with the star bar held at `stars`, and waits
    // until the panel's stars have lit.
    void Win(int stars) {
        // One row with two neighbouring pairs, the smallest board that still takes two links to
        // clear.
        auto load = ParseBoardDrawing("AABB\n", "list board");
        ASSERT_TRUE(load.drawing);
        // The drawing replaces the dealt board before play is tapped, so the level starts on these
        // four tiles.
        ApplyDrawing(*HandleGameplay::Instance, *load.drawing);
        ASSERT_TRUE(Tap("PlayButton"));
        auto* bar = runner.scene().FindObjectOfType<UI_StarsManager>();
        bar->numberStar = stars;
        // Set for one and two stars as well as for three; numberStar carries the count that the
        // win is to record.
        bar->is3Stars = true;
        // Tapping columns 0 to 3 in turn links A with A at the second tap and B with B at the
        // fourth, which empties the board and wins the level.
        for (int c = 0; c < 4; ++c) runner.TapWorld(BoardGeometry(*HandleGameplay::Instance).World({0, c}));
        ASSERT_EQ(game().State, State::GameSuccess);
        runner.StepSeconds(1.5f);
    }
    // The level list of the running mode, opened from the start panel.
    void OpenListFromStartPanel() {
        ASSERT_TRUE(Tap("LevelsButton"));
        runner.Step();
        ASSERT_EQ(runner.scene().name(), "LevelList");
        // The first step changes the scene; this one lets the new list run a frame before a test
        // reads or taps it.
        runner.Step();
    }
    // A short tap on a level button of the list.
    void TapLevel(int level) {
        pl::GameObject* button = runner.Find("Level" + std::to_string(level));
        ASSERT_TRUE(button);
        const pl::Vec2 at = pl::Camera::WorldToScreen(button->position().xy());
        // Press and release happen in separate steps at the same point, so the list sees a tap and
        // not a drag. The last step lets a scene change asked for by the tap take effect.
        pl::Input::SetPointer(at, true);
        runner.Step();
        pl::Input::SetPointer(at, false);
        runner.Step();
        runner.Step();
    }
    // What the list shows for a level: whether its button looks open, and how many stars are lit.
    struct Shown_ { bool open; int stars; };
    Shown_ Level(int level) {
        auto* button = runner.Find("Level" + std::to_string(level))->GetComponent<pl::SpriteRenderer>();
        // Inactive objects are included here, so a level whose star row is hidden can still be
        // read.
        auto* row = runner.Find("Level" + std::to_string(level) + "Stars", true)->GetComponent<StarsRow>();
        return {button->sprite.name == "ui/map_node", row->LitCount()};
    }

    pl::HeadlessRunner runner{11};
};

TEST_F(LevelListTest, AfterThreeWinsTheListShowsEachLevelsStarsAndOpensUpToTheReachedLevel) {
    ASSERT_TRUE(Tap("ClassicButton"));
    ASSERT_TRUE(Tap("ClassicEasyButton"));
    runner.Step();
    // Levels 1, 2 and 3 are won with 1, 2 and 3 stars, so a star count shown at the wrong level is
    // noticed. The next button then leads to level 4, which is reached but not won.
    for (int stars : {1, 2, 3}) {
        WaitForStartPanel();
        Win(stars);
        ASSERT_TRUE(Tap("NextButton"));
        runner.Step();
    }
    WaitForStartPanel();
    EXPECT_EQ(game().CurrentLevel, 4);
    OpenListFromStartPanel();
    EXPECT_EQ(runner.Find("Title")->GetComponent<pl::Text>()->text, kMode);
    struct Want { int level; bool open; int stars; };
    // Level 4 is open without stars, 5 is the first locked level, and 12 is one well beyond it.
    for (Want w : {Want{1, true, 1}, Want{2, true, 2}, Want{3, true, 3}, Want{4, true, 0}, Want{5, false, 0},
                   Want{12, false, 0}}) {
        SCOPED_TRACE(w.level);
        EXPECT_EQ(Level(w.level).open, w.open);
        EXPECT_EQ(Level(w.level).stars, w.stars);
    }
    // A locked level takes no tap.
    TapLevel(5);
    EXPECT_EQ(runner.scene().name(), "LevelList");
}

TEST_F(LevelListTest, AReplayOfAnEarlierLevelRaisesItsStarsAndNeverLowersTheProgress) {
    GlobalValue::Reach(kMode, 4);
    GlobalValue::CurrentScore(kMode, 900);
    GlobalValue::HighScore(kMode, 900);
    // Level 2 starts with one star and is won with two, so it has room to rise. Level 3 starts
    // with three and is won with one, so it must keep what it has.
    GlobalValue::LevelStars(kMode, 2, 1);
    GlobalValue::LevelStars(kMode, 3, 3);
    // From the mode button's level-list button on the home screen.
    ASSERT_TRUE(Tap("ClassicButton"));
    ASSERT_TRUE(Tap("ClassicEasyLevelsButton"));
    runner.Step();
    ASSERT_EQ(runner.scene().name(), "LevelList");
    runner.Step();
    TapLevel(2);
    WaitForStartPanel();
    EXPECT_EQ(game().CurrentLevel, 2);
    EXPECT_TRUE(game().isReplay);
    EXPECT_EQ(game().Score, 0) << "a replay starts from nothing";
    Win(2);
    ASSERT_TRUE(Tap("NextButton"));  // on to level 3, still a replay
    runner.Step();
    WaitForStartPanel();
    EXPECT_EQ(game().CurrentLevel, 3);
    EXPECT_TRUE(game().isReplay);
    Win(1);  // fewer stars than before
    ASSERT_TRUE(Tap("HomeButton"));
    runner.Step();

    // Two replays have been won by now. Counted as normal wins they would have changed the reached
    // level and both scores.
    EXPECT_EQ(GlobalValue::Reach(kMode), 4);
    EXPECT_EQ(GlobalValue::CurrentScore(kMode), 900);
    EXPECT_EQ(GlobalValue::HighScore(kMode), 900);
    EXPECT_EQ(GlobalValue::LevelStars(kMode, 2), 2) << "raised";
    EXPECT_EQ(GlobalValue::LevelStars(kMode, 3), 3) << "kept";

    // The mode button itself still plays the reached level with the running score.
    ASSERT_TRUE(Tap("ClassicButton"));
    ASSERT_TRUE(Tap("ClassicEasyButton"));
    runner.Step();
    WaitForStartPanel();
    // The level chosen for the replay must not stick: back through the mode button, the reached
    // level opens again.
    EXPECT_EQ(game().CurrentLevel, 4);
    EXPECT_FALSE(game().isReplay);
    EXPECT_EQ(game().Score, 900);
}

TEST_F(LevelListTest, ADeadBoardInAReplayKeepsTheModeWhereItWas) {
    GlobalValue::Reach(kMode, 5);
    GlobalValue::CurrentScore(kMode, 400);
    GlobalValue::Mode(KuvoGame::GameMode::ClassicEasy);
    // Choosing the level here and loading the play scene directly skips the list. Level 2 lies
    // below the reached level 5, so this is a replay.
    GlobalValue::chosenLevel = 2;
    runner.Load("play");
    WaitForStartPanel();
    // Once the two As are linked, the Bs and Cs are left crosswise in a two by two block, where
    // neither pair can be joined.
    auto load = ParseBoardDrawing("AABC\n..CB\n", "dead after A");
    ASSERT_TRUE(load.drawing);
    ApplyDrawing(*HandleGameplay::Instance, *load.drawing);
    ASSERT_TRUE(Tap("PlayButton"));
    // With a swap left the player could still rearrange the dead board; with none the level ends.
    game().SwapLeft = 0;
    for (int c = 0; c < 2; ++c) runner.TapWorld(BoardGeometry(*HandleGameplay::Instance).World({0, c}));
    ASSERT_TRUE(runner.StepUntil([&] { return game().State == State::GameOver; }, 2));
    EXPECT_EQ(GlobalValue::Reach(kMode), 5);
    EXPECT_EQ(GlobalValue::CurrentScore(kMode), 400);
    // Follows a path of child names inside the panel. The panel is looked up among active objects,
    // so it has to be open by now.
    auto text = [&](const char* path) { return runner.Find("GUI_OutOfSwap")->Find(path)->GetComponent<pl::Text>()->text; };
    EXPECT_EQ(text("Card/RestartButton/Caption"), "Restart");
    // Just part of the message is compared, so the wording around it can change.
    EXPECT_NE(text("Card/MessageText").find("progress in this mode stays"), std::string::npos);
}

}  // namespace
}  // namespace pairlink

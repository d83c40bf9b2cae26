// Modes, levels and per-mode progress through the game's own play scene: which container and
// board a stored progress plays, and what winning, losing and restarting store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ModesFixture.h"
#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace pairlink {
namespace {

using KuvoGame::GameMode;
using State = GameManager::GameState;

// Gives these tests a suite name of their own. The order in them matters: NewGame starts with an
// empty preference store, so stored values are written after it and before Play, which opens the
// scene that reads them.
class ModesTest : public ModesFixture {};

// With nothing stored, the mode must start at level 1 with the 9 hints and 15 swaps of its file
// and no score.
TEST_F(ModesTest, ANewPlayerStartsEveryModeAtLevelOneWithTheFullAllowance) {
    for (const auto& c : LevelFile::Containers()) {
        SCOPED_TRACE(c.object);
        NewGame();
        // Two frames are enough here: the values checked are set while the board is switched on,
        // before the start panel appears.
        Play(c.mode, /*toStartPanel=*/false);
        const ModeLevels& m = Levels(c.mode);
        EXPECT_EQ(game().GameMode, m.GameModeName);
        // The first level's own message, or the mode's when it has none.
        EXPECT_EQ(game().Message, m.Levels[0].Message.empty() ? m.Message : m.Levels[0].Message);
        EXPECT_EQ(game().CurrentLevel, 1);
        EXPECT_EQ(game().TotalLevel, static_cast<int>(m.Levels.size()));
        EXPECT_EQ(game().HintLeft, 9);
        EXPECT_EQ(game().SwapLeft, 15);
        EXPECT_EQ(game().Score, 0);
        EXPECT_EQ(game().BestScore, 0);
        ExpectPlaying(c.object, 1);
        EXPECT_EQ(board().Mode, c.mode) << "each board's own rules match its container";
    }
}

// A stored mode can be any integer, so 42 and -1 stand for values outside the enum. Gravity is a
// real enum value but is played as ClassicEasy as well.
TEST_F(ModesTest, GravityAndUnknownModeValuesPlayClassicEasy) {
    for (GameMode chosen : {GameMode::Gravity, static_cast<GameMode>(42), static_cast<GameMode>(-1)}) {
        SCOPED_TRACE(static_cast<int>(chosen));
        NewGame();
        Play(chosen, /*toStartPanel=*/false);
        ExpectPlaying("_ClassicEasy", 1);
        EXPECT_EQ(game().GameMode, Levels(GameMode::ClassicEasy).GameModeName);
    }
}

// The start panel shows the level's own message, and the mode's on a level without one.
TEST_F(ModesTest, TheStartPanelTellsWhatIsNewOnTheLevelThatBringsIt) {
    const ModeLevels& m = Levels(GameMode::ClassicEasy);
    // These two checks guard the premise: should the level files change so that level 1 gains a
    // message or level 5 loses its own, the test stops here and not at a puzzling comparison.
    ASSERT_TRUE(m.Levels[0].Message.empty());
    ASSERT_FALSE(m.Levels[4].Message.empty());
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        NewGame();
        GlobalValue::Reach(m.GameModeName, level);
        Play(GameMode::ClassicEasy);
        const std::string expected = level == 1 ? m.Message : m.Levels[4].Message;
        EXPECT_EQ(runner->Find("GUI_StartUI")->Find("Card/MessageText")->GetComponent<pl::Text>()->text, expected);
    }
}

// The board played is the stored level held within the range of boards, while the hints and swaps
// come from the store. That holds even for -3, which plays the first board but is not level 1 and
// so gets no fresh allowance.
TEST_F(ModesTest, AStoredReachChoosesTheBoardAndLaterLevelsCarryTheStoredCounts) {
    struct Case { int reach; int board; };
    const int last = static_cast<int>(Levels(GameMode::Explosion).Levels.size());
    // Past the last board (levels were removed) plays the last one; 0 or less the first.
    for (Case c : {Case{5, 5}, Case{99, last}, Case{-3, 1}}) {
        SCOPED_TRACE("Reach " + std::to_string(c.reach));
        NewGame();
        // Progress is stored under the mode's display name from the level file, not under its enum
        // value or container.
        const std::string name = Levels(GameMode::Explosion).GameModeName;
        GlobalValue::Reach(name, c.reach);
        GlobalValue::HINT(name, 4);
        GlobalValue::SWAP(name, 6);
        Play(GameMode::Explosion, /*toStartPanel=*/false);
        ExpectPlaying("ArcadeExplosion", c.board);
        // CurrentLevel keeps the stored number as it is, 99 or -3; only the choice of board is
        // limited.
        EXPECT_EQ(game().CurrentLevel, c.reach);
        EXPECT_EQ(game().HintLeft, 4);
        EXPECT_EQ(game().SwapLeft, 6);
    }
}

// Starts with a running score of 200 above a high score of 150, so both the lift of the best score
// on entry and its saving on the way out can be seen.
TEST_F(ModesTest, WinningALevelAndPressingNextStoresTheNextLevelAndCarriesTheScore) {
    NewGame();
    const std::string name = Levels(GameMode::ClassicMedium).GameModeName;
    GlobalValue::Reach(name, 3);
    GlobalValue::CurrentScore(name, 200);
    GlobalValue::HighScore(name, 150);
    GlobalValue::HINT(name, 5);
    GlobalValue::SWAP(name, 7);
    Play(GameMode::ClassicMedium);
    EXPECT_EQ(game().Score, 200);
    EXPECT_EQ(game().BestScore, 200) << "the best score follows a running score above it";
    WinWithTwoPairs();
    // Read after the half second that WinWithTwoPairs waits; an earlier value would lack the
    // points of the last tiles.
    const int score = game().Score;
    ASSERT_GT(score, 200);

    ASSERT_TRUE(runner->TapObject("NextButton"));
    // Read before another frame runs, so these values were stored by the tap itself and not by the
    // reload that follows.
    EXPECT_EQ(GlobalValue::Reach(name), 4);
    EXPECT_EQ(GlobalValue::CurrentScore(name), score);
    EXPECT_EQ(GlobalValue::HighScore(name), score) << "the beaten high score";
    EXPECT_EQ(GlobalValue::HINT(name), 5);
    EXPECT_EQ(GlobalValue::SWAP(name), 7);

    WaitForReload();
    ExpectPlaying("_ClassicMedium", 4);
    EXPECT_EQ(game().CurrentLevel, 4);
    EXPECT_EQ(game().Score, score);
    EXPECT_EQ(game().HintLeft, 5);
    EXPECT_EQ(game().SwapLeft, 7);
}

// Past the last level the stored level wraps to 1 while the running score goes on, so a player can
// build it up over several rounds of a mode.
TEST_F(ModesTest, CompletingTheLastLevelStartsTheModeOverWithTheRunningScore) {
    NewGame();
    const ModeLevels& m = Levels(GameMode::NoMistake);
    const int last = static_cast<int>(m.Levels.size());
    GlobalValue::Reach(m.GameModeName, last);
    GlobalValue::CurrentScore(m.GameModeName, 1000);
    GlobalValue::HighScore(m.GameModeName, 5000);
    GlobalValue::HINT(m.GameModeName, 1);
    GlobalValue::SWAP(m.GameModeName, 2);
    Play(GameMode::NoMistake);
    ExpectPlaying("ArcadeNoMistake", last);
    WinWithTwoPairs();
    const int score = game().Score;
    EXPECT_TRUE(Shown("GUI_WIN"));

    // The win panel leaves through home, which saves the finished level.
    ASSERT_TRUE(runner->TapObject("HomeButton"));
    EXPECT_TRUE(pl::Log::Contains("Complete this Mode"));
    EXPECT_EQ(GlobalValue::Reach(m.GameModeName), 1);
    EXPECT_EQ(GlobalValue::CurrentScore(m.GameModeName), score);
    EXPECT_EQ(GlobalValue::HighScore(m.GameModeName), 5000) << "not beaten";
    runner->Step();
    ASSERT_EQ(runner->scene().name(), "Home");

    // NewGame is not called, because a new engine would start with an empty store and lose the
    // progress this second visit must find. The stored single hint is replaced by 9, since level 1
    // ignores stored counts.
    Play(GameMode::NoMistake);
    ExpectPlaying("ArcadeNoMistake", 1);
    EXPECT_EQ(game().Score, score);
    EXPECT_EQ(game().HintLeft, 9) << "level 1 grants the allowance afresh";
    EXPECT_EQ(game().SwapLeft, 15);
}

// With no swaps left, a board without a possible link is a loss. That loss resets the level and
// the running score but leaves the high score alone.
TEST_F(ModesTest, ADeadBoardWithoutSwapsReturnsTheModeToLevelOneAndKeepsTheHighScore) {
    NewGame();
    const std::string name = Levels(GameMode::ClassicEasy).GameModeName;
    GlobalValue::Reach(name, 4);  // a board without gravity: the drawing stays as drawn
    GlobalValue::CurrentScore(name, 300);
    GlobalValue::HighScore(name, 900);
    GlobalValue::HINT(name, 2);
    GlobalValue::SWAP(name, 0);
    Play(GameMode::ClassicEasy);
    ASSERT_EQ(board()._ArcadeGravityDirection, HandleGameplay::ArcadeGravityDirection::None);
    // After the A pair the B and C pairs block each other: no path of three segments is left.
    Draw("AA\n"
         "BC\n"
         "CB\n");
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    TapTile(0, 0);
    TapTile(0, 1);
    ASSERT_EQ(board().kuvoItems.size(), 4u);
    // B stands at row 1, column 0 and at row 2, column 1, with a C in both corners between them.
    // Even a way round the outside takes four segments: up, right, down and left.
    ASSERT_FALSE(board().AnyLinkable());
    runner->StepSeconds(1.2f);  // the dead-board check looks one second after the link

    EXPECT_EQ(game().State, State::GameOver);
    EXPECT_TRUE(Shown("GUI_OutOfSwap"));
    // Stored at game over already, before a button is pressed, so leaving the game at this point
    // does not bring the old level back.
    EXPECT_EQ(GlobalValue::Reach(name), 1);
    EXPECT_EQ(GlobalValue::CurrentScore(name), 0);
    EXPECT_EQ(GlobalValue::HighScore(name), 900);

    ASSERT_TRUE(runner->TapObject("RestartButton"));
    WaitForReload();
    ExpectPlaying("_ClassicEasy", 1);
    EXPECT_EQ(game().Score, 0);
    EXPECT_EQ(game().BestScore, 900);
}

// Spends one hint and one swap, then restarts from the pause panel. Level 1 comes back with 9 and
// 15, level 2 with the 8 and 14 that are left.
TEST_F(ModesTest, RestartingLevelOneGrantsTheAllowanceAgainWhileLaterLevelsKeepTheSpentCounts) {
    struct Case { int reach; int hints; int swaps; };
    for (Case c : {Case{1, 9, 15}, Case{2, 8, 14}}) {
        SCOPED_TRACE("Reach " + std::to_string(c.reach));
        NewGame();
        const std::string name = Levels(GameMode::TimeChallenge).GameModeName;
        GlobalValue::Reach(name, c.reach);
        GlobalValue::HINT(name, 9);
        GlobalValue::SWAP(name, 15);
        Play(GameMode::TimeChallenge);
        ASSERT_TRUE(runner->TapObject("PlayButton"));
        ASSERT_TRUE(runner->TapObject("HintButton"));
        ASSERT_TRUE(runner->TapObject("SwapButton"));
        ASSERT_EQ(game().HintLeft, 8);
        ASSERT_EQ(game().SwapLeft, 14);
        ASSERT_TRUE(runner->TapObject("PauseButton"));
        ASSERT_TRUE(runner->TapObject("RestartButton"));
        // The same in both cases: the restart stores the spent counts, and the difference arises
        // later, when the reloaded scene opens level 1.
        EXPECT_EQ(GlobalValue::HINT(name), 8) << "spent hints stay spent in the store";
        EXPECT_EQ(GlobalValue::SWAP(name), 14);
        WaitForReload();
        ExpectPlaying("ArcadeTimeChallenge", c.reach);
        EXPECT_EQ(game().HintLeft, c.hints);
        EXPECT_EQ(game().SwapLeft, c.swaps);
    }
}

// Unlike the dead board above, which sends the mode back to level 1 with a score of 0, running out
// of time leaves the stored progress as it was.
TEST_F(ModesTest, AnOutOfTimeLossChangesNeitherLevelNorScore) {
    NewGame();
    const std::string name = Levels(GameMode::TimeChallenge).GameModeName;
    GlobalValue::Reach(name, 3);
    GlobalValue::CurrentScore(name, 120);
    Play(GameMode::TimeChallenge);
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    // The clock of a TimeChallenge board restarts with each removal; without one it runs out.
    ASSERT_TRUE(runner->StepUntil([&] { return game().State == State::GameOver; }, board().timer + 2));
    EXPECT_TRUE(Shown("GUI_ShowRunOutOfTime"));
    ASSERT_TRUE(runner->TapObject("HomeButton"));
    EXPECT_EQ(GlobalValue::Reach(name), 3);
    EXPECT_EQ(GlobalValue::CurrentScore(name), 120);
}

// The broken file is ClassicHard's but the mode played is ClassicEasy: one refused file stops the
// whole game and not just its own mode.
TEST_F(ModesTest, ARefusedLevelFileLeavesNothingToPlayAndNamesTheMistake) {
    const auto dir = std::filesystem::temp_directory_path() / ("pairlink-bad-levels-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The copy must come before SetDirectory below, since Directory() would then name the new
    // folder and the files would be copied onto themselves.
    for (const auto& c : LevelFile::Containers()) {
        const std::string file = std::string(c.modeName) + ".json";
        std::filesystem::copy_file(LevelFile::Directory() / file, dir / file);
    }
    std::ofstream(dir / "ClassicHard.json", std::ios::app) << "}";  // one brace too many
    // The fixture has already loaded the sound files. Choosing a folder must drop that kept
    // result, or the play scene would never meet the broken file.
    LevelFile::SetDirectory(dir);
    NewGame();
    GlobalValue::Mode(GameMode::ClassicEasy);
    runner->Load("play");
    // Long enough for a start panel to have appeared, so its absence below means that the game did
    // not start and not that it was still loading.
    runner->StepSeconds(5);
    // Puts the default folder back before the checks, so that later tests read the game's own
    // files.
    LevelFile::SetDirectory({});
    std::filesystem::remove_all(dir);

    bool named = false;
    // The text ends at the word "line" because the position depends on the length of the level
    // file, which may change.
    for (const auto& line : pl::Log::Lines())
        named = named || (line.level == pl::Log::Level::Error &&
                          line.text.find("ClassicHard.json: mode ClassicHard: not valid JSON at line") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_TRUE(Shown("LevelFileError"));
    EXPECT_FALSE(HandleGameplay::Instance) << "no board";
    EXPECT_FALSE(Shown("GUI_StartUI")) << "the game does not start";
    EXPECT_EQ(game().State, State::Menu);
}

}  // namespace
}  // namespace pairlink

// The HUD of the play scene: its texts, the level clock with its warning and time-out, and
// the hint and swap buttons, on a board drawn as text.
#include "PlayFixture.h"

#include <algorithm>
#include <cmath>

#include "board/KuvoItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "screens/GUI_UI.h"

namespace pairlink {
namespace {

// Checks the HUD by driving a real play scene frame by frame and reading back what the player
// would see or hear. A test opens or plays a small text board, sets the counters or the clock on
// the game object, steps the runner and then compares texts, shown objects, started sounds or
// drawn colours. The HUD catches up with a changed value on a frame, so a Step comes between
// setting a value and reading its text.
class HudTest : public testing::PlayFixture {
protected:
    GUI_UI& hud() { return *runner.scene().FindObjectOfType<GUI_UI>(true); }  // hidden once the game is lost
    // Asks the looping audio source itself, so it tells whether the warning sounds now;
    // Starts("timerOut") tells how often it was begun.
    bool Warning() { return sound().timerOutSource->isPlaying(); }
    float BarScale() { return runner.Find("TimerBar")->localScale().x; }
};

constexpr const char* kFourPairs =
    "AABB\n"
    "CCDD\n";

TEST_F(HudTest, BeforePlayTheClockReadsDashesAndTheCountersAreShown) {
    // Open leaves the level waiting for the play button, while Play also starts it. The clock
    // therefore has nothing to count yet and the bar stays full.
    Open(kFourPairs);
    game().HintLeft = 4;
    game().SwapLeft = 7;
    game().Score = 120;
    runner.Step();
    EXPECT_EQ(TextOf("TimerText"), "---");
    EXPECT_FLOAT_EQ(BarScale(), 1);
    EXPECT_EQ(TextOf("LevelText"), "Level 1");
    EXPECT_EQ(TextOf("HintText"), "4");
    EXPECT_EQ(TextOf("SwapText"), "7");
    EXPECT_EQ(TextOf("ScoreText"), "120");
    EXPECT_EQ(TextOf("BestScoreText"), "120");  // the best follows the score
    EXPECT_FALSE(Shown("Combo"));
}

TEST_F(HudTest, TheClockCountsDownInWholeSecondsAndTheBarShrinks) {
    Play(kFourPairs, [](LevelBoard& l) { l.timer = 20; });
    runner.StepSeconds(1.5f);
    // The expected values come from the game's own clock, since whole frames need not add up to
    // exactly 1.5 s. At t = 1.5 the bar would stand at 1 - 1.5 / 20 = 0.925.
    float t = game().time;
    EXPECT_EQ(TextOf("TimerText"), std::to_string(pl::RoundToInt(20 - t)));
    EXPECT_NEAR(BarScale(), 1 - t / 20, 1e-5);
}

TEST_F(HudTest, WarningLoopsFromTwoSecondsLeftAndStopsWhenTheClockIsReset) {
    Play(kFourPairs, [](LevelBoard& l) { l.timer = 6; });
    // The text is rounded, so with a timer of 6 it changes from 3 to 2 when about 3.5 s have
    // passed. The warning follows the rounded number and thus starts with about 2.5 s really left.
    ASSERT_TRUE(runner.StepUntil([&] { return TextOf("TimerText") == "3"; }));
    EXPECT_FALSE(Warning());
    ASSERT_TRUE(runner.StepUntil([&] { return TextOf("TimerText") == "2"; }));
    EXPECT_TRUE(Warning());
    EXPECT_EQ(Starts("timerOut").size(), 1u);
    runner.StepSeconds(0.5f);
    EXPECT_EQ(Starts("timerOut").size(), 1u);  // keeps looping, never restarted

    // With no time used, 6 s are left again, which is above the warning limit, so the loop has to
    // stop on the next frame.
    game().time = 0;  // what a removed tile does in TimeChallenge
    runner.Step();
    EXPECT_EQ(TextOf("TimerText"), "6");
    EXPECT_FALSE(Warning());
}

TEST_F(HudTest, TimeRunsOutOnceWhenTheRoundedClockGoesBelowZero) {
    Play(kFourPairs, [](LevelBoard& l) { l.timer = 3; });
    float last = 0;
    ASSERT_TRUE(runner.StepUntil([&] {
        // Keeps the clock of the latest frame still in play, to pin the moment of losing from both
        // sides. With a timer of 3, a clock of 3.4 leaves -0.4, which rounds to 0 and plays on;
        // 3.6 leaves -0.6, which rounds to -1 and ends the game.
        if (game().State == GameManager::GameState::Playing) last = game().time;
        return game().State == GameManager::GameState::GameOver;
    }));
    EXPECT_LE(last, 3.5f);   // the last playing frame still rounded to 0
    EXPECT_GT(game().time, 3.5f);
    EXPECT_EQ(TextOf("TimerText"), "-1");
    EXPECT_TRUE(Shown("GUI_ShowRunOutOfTime"));
    EXPECT_FALSE(Shown("GUI_UI"));
    // One more second shows that the time-out is not raised again on later frames, which would
    // play the sound twice.
    runner.StepSeconds(1);
    EXPECT_EQ(Starts("gameover").size(), 1u);
    EXPECT_FALSE(Warning());  // the sound manager stops it once the game stops
    EXPECT_EQ(TextOf("TimerText"), "-1");  // frozen with the game
}

TEST_F(HudTest, HintSpendsOneMarksAPairAndDropsAPendingPick) {
    Play(kFourPairs);
    game().HintLeft = 2;
    // Leaves a C picked and waiting for its partner, so that the hint has a pending pick to drop.
    TapTile(1, 0);
    ASSERT_TRUE(board().startItem);
    ASSERT_TRUE(Tap("HintButton"));
    EXPECT_EQ(game().HintLeft, 1);
    EXPECT_FALSE(board().startItem);
    EXPECT_TRUE(board().hint1 && board().hint2);
    EXPECT_EQ(board().hint1->ID, board().hint2->ID);
    runner.Step();
    EXPECT_EQ(TextOf("HintText"), "1");
}

// The marked pair keeps moving until another pair leaves the board.
TEST_F(HudTest, AHintedPairKeepsWigglingUntilAnotherPairIsRemoved) {
    Play(kFourPairs);
    game().HintLeft = 1;
    ASSERT_TRUE(Tap("HintButton"));
    pl::Ref<KuvoItem> hinted = board().hint1;
    ASSERT_TRUE(hinted);
    // Returns the largest turn, left or right, seen over the given time at 30 frames a second, so
    // 1.2 s means 36 frames. The reference is asked again on each frame because the tile may leave
    // the board meanwhile; a tile that is gone adds nothing.
    auto widestTurn = [&](float seconds) {
        float widest = 0;
        for (int f = 0; f < static_cast<int>(seconds * 30); ++f) {
            runner.Step();
            if (KuvoItem* k = hinted.get()) widest = std::max(widest, std::abs(k->gameObject()->visual.rotation));
        }
        return widest;
    };
    // The result is dropped on purpose: this call only lets three seconds pass, so the next one
    // measures a late stretch of the wiggle.
    widestTurn(3);
    EXPECT_GT(widestTurn(1.2f), 5) << "still wiggling three seconds later";

    // Link a pair of another picture: the hint ends.
    const int row = hinted->gameObject()->position().y > 0 ? 1 : 0;
    // The row is the one without the hinted tile: row 0 lies above the middle, so a positive y
    // means row 1 is used. Both boards' rows start with a pair, AA or CC, so columns 0 and 1 link
    // and the hinted pair stays.
    TapTile(row, 0);
    TapTile(row, 1);
    // Gives the tiles a second to settle before the stillness is measured.
    widestTurn(1);
    EXPECT_FALSE(board().hint1);
    EXPECT_EQ(widestTurn(1.2f), 0);
}

TEST_F(HudTest, HintOnADeadBoardReshufflesForFreeAndStillSpendsTheHint) {
    Play("AB\nBA\n");
    // Each pair lies on a diagonal with the other picture in both corners between. Even around the
    // outside a path would need four segments, and a link has at most three, so no move exists.
    game().HintLeft = 1;
    game().SwapLeft = 5;
    size_t swaps = Starts("swap").size();
    ASSERT_TRUE(Tap("HintButton"));
    EXPECT_EQ(game().HintLeft, 0);
    // The reshuffle sounds like a swap but is paid for with the hint, so the swap count must not
    // move.
    EXPECT_EQ(game().SwapLeft, 5);
    EXPECT_EQ(Starts("swap").size(), swaps + 1);
    EXPECT_TRUE(board().AnyLinkable());
    ASSERT_TRUE(Tap("HintButton"));  // none left: nothing happens
    EXPECT_EQ(Starts("swap").size(), swaps + 1);
}

TEST_F(HudTest, SwapSpendsOneAndOffersTheVideoFromThreeLeft) {
    Play(kFourPairs);
    game().SwapLeft = 5;
    size_t swaps = Starts("swap").size();
    struct Step { int left; bool offer; };
    for (auto s : {Step{4, false}, Step{3, true}, Step{2, true}, Step{1, true}, Step{0, true}}) {
        ASSERT_TRUE(Tap("SwapButton"));
        EXPECT_EQ(game().SwapLeft, s.left);
        EXPECT_EQ(Shown("GUI_VIDEOADS"), s.offer) << s.left << " left";
        // Closing the panel after each press makes the next check speak for its own press and not
        // for a panel left open earlier.
        if (Shown("GUI_VIDEOADS")) {
            ASSERT_TRUE(Tap("VideoCloseButton"));
        }
    }
    EXPECT_EQ(Starts("swap").size(), swaps + 5);
    // The sixth press finds the count at 0: it must neither go below zero nor reshuffle, which the
    // unchanged number of swap sounds shows.
    ASSERT_TRUE(Tap("SwapButton"));
    EXPECT_EQ(game().SwapLeft, 0);
    EXPECT_EQ(Starts("swap").size(), swaps + 5);
}

// A spent button is drawn faded, icon and count included, and comes back when refilled.
TEST_F(HudTest, HintAndSwapButtonsFadeWhileTheirCountIsSpent) {
    Play(kFourPairs);
    auto alphaOf = [&](const char* object) {
        // Reads the colour that reaches the draw list, so a fade passed down from a parent counts
        // as well as the object's own colour.
        auto items = runner.drawList().ByObject(object);
        return items.empty() ? -1.f : items.front()->color.a;
    };
    game().HintLeft = 1;
    game().SwapLeft = 0;
    runner.Step();
    EXPECT_FLOAT_EQ(alphaOf("HintButton"), 1);
    EXPECT_LT(alphaOf("SwapButton"), 0.5f);
    EXPECT_LT(alphaOf("SwapText"), 0.5f);

    ASSERT_TRUE(Tap("HintButton"));
    runner.Step();
    EXPECT_LT(alphaOf("HintButton"), 0.5f);

    // The count is set without pressing anything, so the fade has to follow the count on each
    // frame and not only react to a tap.
    game().HintLeft = 5;  // what a watched video gives
    runner.Step();
    EXPECT_FLOAT_EQ(alphaOf("HintButton"), 1);
}

TEST_F(HudTest, HintAndSwapDoNothingBeforePlayOrAfterTheGameIsLost) {
    Open(kFourPairs);
    game().HintLeft = game().SwapLeft = 3;
    // The methods are called directly because the HUD is hidden once the game is lost and its
    // buttons could not be tapped. This way the check in Hint and Swap themselves is tested, both
    // before the start and after the loss.
    hud().Hint();
    hud().Swap();
    EXPECT_EQ(game().HintLeft, 3);
    EXPECT_EQ(game().SwapLeft, 3);
    ASSERT_TRUE(Tap("PlayButton"));
    game().OutOfTime();
    hud().Hint();
    hud().Swap();
    EXPECT_EQ(game().HintLeft, 3);
    EXPECT_EQ(game().SwapLeft, 3);
}

TEST_F(HudTest, ComboWidgetShowsFromTheSecondLinkInARow) {
    Play(kFourPairs);
    TapTile(0, 0);
    TapTile(0, 1);
    runner.Step();
    EXPECT_FALSE(Shown("Combo"));
    // The first link makes a combo of 1, which stays hidden; the B pair raises it to 2, the lowest
    // count that is shown.
    TapTile(0, 2);
    TapTile(0, 3);
    runner.Step();
    EXPECT_EQ(game().Combo, 2);
    EXPECT_TRUE(Shown("Combo"));
    TapTile(1, 0);
    TapTile(1, 2);  // a wrong pick ends the combo
    runner.Step();
    EXPECT_FALSE(Shown("Combo"));
}

TEST_F(HudTest, TheClockTurnsRedAndBeatsInItsLastTenSeconds) {
    // Starting at 14 leaves a few seconds above the limit, so the normal colour and size can be
    // checked at 11 before the change at 10.
    Play(kFourPairs, [](LevelBoard& l) { l.timer = 14; });
    pl::GameObject* clock = runner.Find("TimerText");
    const pl::Color normal = clock->GetComponent<pl::Text>()->color;
    ASSERT_TRUE(runner.StepUntil([&] { return TextOf("TimerText") == "11"; }));
    EXPECT_EQ(clock->GetComponent<pl::Text>()->color, normal);
    EXPECT_FLOAT_EQ(clock->visual.scale.x, 1);
    ASSERT_TRUE(runner.StepUntil([&] { return TextOf("TimerText") == "10"; }));
    EXPECT_EQ(clock->GetComponent<pl::Text>()->color, hud().lowTimeColor);
    // The start values lie outside the expected range, so the first frame replaces both. Thirty
    // frames cover one second, enough to catch the peak of a beat and the rest between beats.
    float biggest = 0, smallest = 10;
    for (int i = 0; i < 30; ++i) {
        runner.Step();
        biggest = std::max(biggest, clock->visual.scale.x);
        smallest = std::min(smallest, clock->visual.scale.x);
    }
    EXPECT_GT(biggest, 1.1f);  // one beat a second
    EXPECT_FLOAT_EQ(smallest, 1);
    // With the full 14 s back, colour and scale must both return; a beat cut off halfway would
    // otherwise leave the text enlarged.
    game().time = 0;  // a TimeChallenge removal gives the time back
    runner.Step();
    EXPECT_EQ(clock->GetComponent<pl::Text>()->color, normal);
    EXPECT_FLOAT_EQ(clock->visual.scale.x, 1);
}

TEST_F(HudTest, TheComboWidgetLeavesWithTheEndOfTheLevel) {
    Play(kFourPairs);
    // Row 0 holds the A pair and then the B pair, so four taps in column order make two links.
    for (int c = 0; c < 4; ++c) TapTile(0, c);
    TapTile(1, 0);
    TapTile(1, 1);
    TapTile(1, 2);
    TapTile(1, 3);  // four links in a row clear the board
    EXPECT_EQ(game().State, GameManager::GameState::GameSuccess);
    runner.Step();
    EXPECT_FALSE(Shown("Combo"));
    runner.StepSeconds(3);  // long past the combo's time: nothing counts down to a "0"
    EXPECT_FALSE(Shown("Combo"));
}

}  // namespace
}  // namespace pairlink

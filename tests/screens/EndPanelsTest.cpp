// How an attempt at a level ends, as the player sees it: which panel opens, what it says,
// which ways out it offers and what the attempt scored; and that nothing else opens after it.
#include "PlayFixture.h"

#include "game/GUI_Success.h"
#include "game/UI_StarsManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/EndScore.h"

namespace pairlink {
namespace {

using State = GameManager::GameState;
using Names = std::vector<std::string>;

constexpr const char* kThreePairs = "AABBCC\n";
// Dead once the A pair is gone: B and C cross each other in a block.
constexpr const char* kDeadAfterA =
    "AABC\n"
    "..CB\n";

class EndPanelsTest : public testing::PlayFixture {
protected:
    Names OpenEndPanels() {
        Names out;
        for (const char* p : {"GUI_Success", "GUI_WIN", "GUI_OutOfSwap", "GUI_ShowRunOutOfTime", "GUI_CantLinkItems"})
            if (Shown(p)) out.emplace_back(p);
        return out;
    }
    // The buttons on a panel's card, with the caption under each.
    Names Buttons(const std::string& panel) {
        Names out;
        for (pl::GameObject* child : Object(panel + "/Card")->children())
            if (child->GetComponent<pl::Button>()) {
                pl::GameObject* caption = child->Find("Caption");
                out.push_back(child->name + (caption ? ":" + caption->GetComponent<pl::Text>()->text : ""));
            }
        return out;
    }
};

struct EndCase {
    const char* what;
    const char* board;
    KuvoGame::GameMode mode;
    int swaps;
    // Taps after the first link (A at (0,0)-(0,1)); an empty list lets the clock or the board end it.
    std::vector<std::pair<int, int>> taps;
    bool timeOut;
    const char* panel;
    const char* title;
    const char* textHas;
    Names buttons;
};

TEST_F(EndPanelsTest, EachWayAnAttemptEndsOpensOnePanelThatSaysWhatHappenedAndShowsItsScore) {
    const Names retry{"HomeButton:Home", "RestartButton:Restart"};
    const KuvoGame::GameMode noMistake = KuvoGame::GameMode::NoMistake, classic = KuvoGame::GameMode::ClassicEasy;
    const EndCase cases[] = {
        {"wrong pair in NoMistake", kThreePairs, noMistake, 5, {{0, 2}, {0, 4}}, false, "GUI_OutOfSwap", "Wrong Pair!",
         "do not match", retry},
        {"same tile twice in NoMistake", kThreePairs, noMistake, 5, {{0, 2}, {0, 2}}, false, "GUI_OutOfSwap",
         "Wrong Pick!", "same tile twice", retry},
        // The link left the board dead, but the wrong pick came first: it is what ended the game.
        {"wrong pick on a board just left dead", kDeadAfterA, noMistake, 0, {{0, 2}, {0, 3}}, false, "GUI_OutOfSwap",
         "Wrong Pair!", "do not match", retry},
        {"dead board without swaps", kDeadAfterA, classic, 0, {}, false, "GUI_OutOfSwap", "Out of Moves",
         "starts again from level 1", {"HomeButton:Home", "RestartButton:Level 1"}},
        {"time out", kThreePairs, classic, 5, {}, true, "GUI_ShowRunOutOfTime", "Time's Up!", "clock ran out", retry},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        pl::PlayerPrefs::DeleteAll();
        Play(c.board, [&](LevelBoard& l) { l.Mode = c.mode; });
        game().SwapLeft = c.swaps;
        const size_t gameovers = Starts("gameover").size();
        TapTile(0, 0);
        TapTile(0, 1);  // +10
        for (auto [r, col] : c.taps) TapTile(r, col);
        if (c.timeOut) game().time = game().Timer + 1;
        ASSERT_TRUE(runner.StepUntil([&] { return game().State == State::GameOver; }, 2));
        const float clock = game().time;
        runner.StepSeconds(2);  // long enough for the dead-board check and the score line

        EXPECT_EQ(OpenEndPanels(), Names{c.panel});
        EXPECT_EQ(game().time, clock);  // the clock stopped
        EXPECT_FALSE(game().isPlaying);
        EXPECT_FALSE(Shown("GUI_UI"));
        EXPECT_EQ(Starts("gameover").size(), gameovers + 1);
        EXPECT_EQ(TextOf(std::string(c.panel) + "/Card/Title"), c.title);
        EXPECT_NE(TextOf(std::string(c.panel) + "/Card/MessageText").find(c.textHas), std::string::npos)
            << TextOf(std::string(c.panel) + "/Card/MessageText");
        EXPECT_EQ(Buttons(c.panel), c.buttons);
        EXPECT_EQ(TextOf(std::string(c.panel) + "/Card/ScoreText"), "Score 10");
        // Only the dead board sends the mode back to level 1; a wrong pick writes no progress.
        const bool reset = std::string(c.title) == "Out of Moves";
        EXPECT_EQ(pl::PlayerPrefs::HasKey(game().GameMode + "Reach"), reset);
    }
}

TEST_F(EndPanelsTest, ANoMistakeWrongPickEndsTheAttemptAndTheClockCannotOpenASecondPanel) {
    Play(kThreePairs, [](LevelBoard& l) { l.Mode = KuvoGame::GameMode::NoMistake; });
    TapTile(0, 0);
    TapTile(0, 2);
    EXPECT_EQ(game().State, State::GameOver);
    // The panel takes the taps at once but lets the shaking pair show for a moment.
    auto* group = Object("GUI_OutOfSwap")->GetComponent<pl::CanvasGroup>();
    EXPECT_EQ(group->alpha, 0);
    TapTile(0, 4);
    EXPECT_FALSE(board().startItem);
    game().time = game().Timer + 5;  // the clock would be long over
    runner.StepSeconds(1);
    EXPECT_EQ(OpenEndPanels(), Names{"GUI_OutOfSwap"});
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(Starts("gameover").size(), 1u);
    EXPECT_EQ(Starts("wrong").size(), 1u);
}

TEST_F(EndPanelsTest, SuccessAndWinPanelsCountTheAttemptsScoreUp) {
    for (bool lastLevel : {false, true}) {
        SCOPED_TRACE(lastLevel ? "win" : "success");
        Play("AABB\n");
        game().Score = 500;  // carried in from earlier levels
        game().startScore = 500;
        if (!lastLevel) game().TotalLevel = 2;
        TapTile(0, 0);
        TapTile(0, 1);
        TapTile(0, 2);
        TapTile(0, 3);  // +10, then +20 in a combo
        const char* panel = lastLevel ? "GUI_WIN" : "GUI_Success";
        EXPECT_EQ(OpenEndPanels(), Names{panel});
        runner.Step();
        const std::string path = std::string(panel) + "/Card/ScoreText";
        EXPECT_NE(TextOf(path), "Score 30");  // still counting
        runner.StepSeconds(1);
        EXPECT_EQ(TextOf(path), "Score 30");
        EXPECT_EQ(Buttons(panel).size(), lastLevel ? 2u : 3u);
    }
}

TEST_F(EndPanelsTest, TheStarsLightOneByOneWithAChimeAndTheBestIsKept) {
    Play("AABB\n");
    game().TotalLevel = 2;
    GlobalValue::LevelStars(game().GameMode, 1, 1);  // won before with one star
    auto* bar = runner.scene().FindObjectOfType<UI_StarsManager>();
    for (int c = 0; c < 4; ++c) TapTile(0, c);
    bar->numberStar = 3;
    bar->is3Stars = true;  // hold the bar at three stars
    auto* panel = runner.scene().FindObjectOfType<GUI_Success>();
    const size_t chimes = Starts("star").size();
    std::vector<int> litOverTime;
    for (int i = 0; i < 6; ++i) {
        runner.StepSeconds(0.25f);
        litOverTime.push_back(panel->lit());
    }
    EXPECT_EQ(litOverTime, (std::vector<int>{0, 1, 1, 2, 3, 3}));
    EXPECT_EQ(Starts("star").size(), chimes + 3);
    EXPECT_EQ(GlobalValue::LevelStars(game().GameMode, 1), 3);
}

TEST_F(EndPanelsTest, CompletingTheModeThrowsConfettiAndSumsUpTheMode) {
    Play("AABB\n");
    GlobalValue::CurrentScore(game().GameMode, 0);
    for (int c = 0; c < 4; ++c) TapTile(0, c);
    ASSERT_TRUE(Shown("GUI_WIN"));
    runner.StepSeconds(0.3f);
    int particles = 0;
    for (int i = 1; i <= 5; ++i)
        particles += Object("GUI_WIN/Card/Confetti" + std::to_string(i))->GetComponent<pl::ParticleSystem>()->particleCount();
    EXPECT_GT(particles, 50);
    runner.StepSeconds(2);
    // One level in this mode, won with the first star at least.
    EXPECT_EQ(TextOf("GUI_WIN/Card/ModeSummaryText"),
              "Mode total " + std::to_string(game().Score) + "   Stars " +
                  std::to_string(GlobalValue::LevelStars(game().GameMode, 1)) + " / 3");
    EXPECT_GE(GlobalValue::LevelStars(game().GameMode, 1), 1);
}

}  // namespace
}  // namespace pairlink

// Turning the phone: held upright the board is shown turned a quarter and the HUD
// rearranges, while the level goes on as it was; taps and the keyboard cursor follow what
// the player sees in either orientation.
#include "PlayFixture.h"

#include "board/KuvoItem.h"
#include "platform/core/Camera.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/Widget.h"

namespace pairlink {
namespace {

// Wider than tall, so that held upright it is shown turned. The H pairs and the A pairs
// touch; the column of dots leaves room for paths.
constexpr const char* kBoard =
    "AB.CDEFG\n"
    "AB.CDEFG\n"
    "HHIIJJKK\n";

class TurnTest : public testing::PlayFixture {
protected:
    void Upright() { runner.SetScreenSize(1080, 2340); }
    void OnItsSide() { runner.SetScreenSize(2340, 1080); }
    KuvoItem* TileAt(int row, int col) { return BoardGeometry(board()).TileAt(board(), {row, col}); }
    pl::Vec2 SeenCentre(const char* name) { return runner.Find(name)->GetComponent<pl::Widget>()->SeenCenter(); }
    pl::Vec2 SeenCentre(KuvoItem* tile) { return tile->GetComponent<pl::Widget>()->SeenCenter(); }
};

TEST_F(TurnTest, TurningThePhoneMidLevelKeepsTheBoardSelectionHintClockComboAndPanel) {
    OnItsSide();
    Play(kBoard);
    const pl::Vec3 hintPlace = runner.Find("HintButton")->localPosition();
    TapTile(2, 0);
    TapTile(2, 1);  // a link: the combo is 1
    ASSERT_EQ(game().Combo, 1);
    runner.StepSeconds(1.2f);  // past the dead-board check after the link
    game().HintLeft = 3;
    ASSERT_TRUE(Tap("HintButton"));
    ASSERT_FALSE(Shown("GUI_VIDEOADS"));
    TapTile(0, 0);  // the first A is picked
    runner.StepSeconds(0.5f);
    ASSERT_TRUE(board().startItem);
    ASSERT_TRUE(board().hint1 && board().hint2);
    const std::vector<int> pictures = BoardGeometry(board()).Snapshot(board());
    KuvoItem* picked = board().startItem.get();
    KuvoItem *hint1 = board().hint1.get(), *hint2 = board().hint2.get();
    const pl::Vec3 pickedAt = picked->gameObject()->position();
    const int score = game().Score, hints = game().HintLeft;
    const float time = game().time;

    Upright();
    runner.Step();
    EXPECT_TRUE(pl::Screen::portrait());
    EXPECT_TRUE(pl::Camera::main()->worldView.turned);
    // The level is as it was: the same tiles in the same cells, the pick, the hint, the score.
    EXPECT_EQ(BoardGeometry(board()).Snapshot(board()), pictures);
    EXPECT_EQ(board().startItem.get(), picked);
    EXPECT_EQ(picked->gameObject()->position(), pickedAt);
    EXPECT_EQ(board().hint1.get(), hint1);
    EXPECT_EQ(board().hint2.get(), hint2);
    EXPECT_EQ(game().Score, score);
    EXPECT_EQ(game().HintLeft, hints);
    EXPECT_EQ(game().Combo, 1);
    EXPECT_GT(game().time, time);  // the clock runs on
    EXPECT_EQ(game().State, GameManager::GameState::Playing);
    // Hint, swap and pause are at the bottom of the upright screen, the board stands tall.
    EXPECT_LT(SeenCentre("HintButton").y, SeenCentre(TileAt(2, 7)).y);
    EXPECT_LT(SeenCentre("PauseButton").y, SeenCentre(TileAt(2, 7)).y);
    EXPECT_GT(SeenCentre(TileAt(0, 0)).y, SeenCentre(TileAt(0, 7)).y);

    // The pick carries on: its partner, tapped where it is seen now, completes the link.
    TapTile(1, 0);
    EXPECT_EQ(game().Combo, 2);
    EXPECT_GT(game().Score, score);
    EXPECT_FALSE(TileAt(0, 0));
    EXPECT_FALSE(TileAt(1, 0));

    // An open panel stays open through a turn back, and the HUD takes its landscape places again.
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(Shown("GUI_Pause"));
    OnItsSide();
    runner.Step();
    EXPECT_TRUE(Shown("GUI_Pause"));
    EXPECT_EQ(game().State, GameManager::GameState::Pause);
    EXPECT_FALSE(pl::Camera::main()->worldView.turned);
    EXPECT_EQ(runner.Find("HintButton")->localPosition(), hintPlace);
}

class TurnEitherWayTest : public TurnTest, public ::testing::WithParamInterface<bool> {
protected:
    bool upright() const { return GetParam(); }
    void Orient() { upright() ? Upright() : OnItsSide(); }
};

TEST_P(TurnEitherWayTest, TapsLinkTilesWhereTheyAreSeen) {
    Orient();
    Play(kBoard);
    TapTile(0, 1);
    TapTile(1, 1);
    EXPECT_FALSE(TileAt(0, 1));
    EXPECT_FALSE(TileAt(1, 1));
    EXPECT_EQ(game().Combo, 1);
}

// The arrow keys walk to the tile seen next in that direction: down the screen is down the
// board on its side, and along the board's rows when it stands upright.
TEST_P(TurnEitherWayTest, TheKeyboardCursorWalksTheBoardAsItIsSeen) {
    Orient();
    Play(kBoard);
    auto* nav = pl::KeyboardNavigator::Install(runner.scene());
    runner.Step();
    nav->Focus(TileAt(0, 0)->GetComponent<pl::Button>());
    runner.PressKey(pl::Key::Down);  // the first key shows the cursor
    ASSERT_TRUE(nav->cursorVisible());
    runner.PressKey(pl::Key::Down);
    KuvoItem* below = upright() ? TileAt(0, 1) : TileAt(1, 0);
    ASSERT_EQ(nav->focused(), below->GetComponent<pl::Button>());
    EXPECT_LT(SeenCentre(below).y, SeenCentre(TileAt(0, 0)).y);
    runner.PressKey(pl::Key::Enter);
    EXPECT_EQ(board().startItem.get(), below);
}

INSTANTIATE_TEST_SUITE_P(Orientations, TurnEitherWayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Upright" : "OnItsSide"; });

}  // namespace
}  // namespace pairlink

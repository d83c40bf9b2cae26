// Selecting tiles: the first tap, the second tap, and what covers the board.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardKit.h"
#include "PresetBoard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/MenuManager.h"

namespace pairlink::testing {
namespace {

bool LooksPicked(KuvoItem* t) {
    return t->anim->GetBool("ispicked") && t->imageBox->sprite == t->pickedSprite && t->pickedEffect->activeSelf();
}
bool LooksIdle(KuvoItem* t) {
    return !t->anim->GetBool("ispicked") && t->imageBox->sprite == t->normalSprite && !t->pickedEffect->activeSelf();
}

TEST(Pick, FirstTapSelects) {
    DrawnBoard b("AB");
    ASSERT_TRUE(b.started);
    b.Tap(0, 0);
    EXPECT_EQ(b.board().startItem.get(), b.At(0, 0));
    EXPECT_TRUE(LooksPicked(b.At(0, 0)));
    EXPECT_EQ(b.Played("pick"), 1);
}

struct WrongTap {
    const char* name;
    Cell second;
};

class SecondTapWithoutALink : public ::testing::TestWithParam<WrongTap> {};

// The selected tile again, another picture, or the same picture out of reach: all a wrong
// link, which in the NoMistake mode ends the game with the out-of-swaps panel.
TEST_P(SecondTapWithoutALink, IsAWrongLink) {
    DrawnBoard b("AB.\nCCC\n.DA", [](LevelBoard& l) { l.Mode = KuvoGame::GameMode::NoMistake; });
    ASSERT_TRUE(b.started);
    pl::GameObject* panel = b.runner().scene().CreateObject("OutOfSwapPanel");
    panel->SetActive(false);
    MenuManager::Instance->GUI_OutOfSwap = panel;
    b.game().Combo = 3;
    const Cell second = GetParam().second;
    b.Link(0, 0, second.row, second.col);
    EXPECT_FALSE(b.board().startItem);
    EXPECT_TRUE(LooksIdle(b.At(0, 0)));
    EXPECT_TRUE(LooksIdle(b.At(second.row, second.col)));
    // Both tiles shake and flash (the same tile tapped twice: once).
    for (KuvoItem* t : {b.At(0, 0), b.At(second.row, second.col)})
        EXPECT_EQ(std::count(t->anim->triggerLog().begin(), t->anim->triggerLog().end(), "wrong"), 1);
    EXPECT_EQ(b.game().Combo, 0);
    EXPECT_EQ(b.Played("wrong"), 1);
    EXPECT_EQ(b.Tiles(), 7);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(b.game().State, GameManager::GameState::GameOver);
}

INSTANTIATE_TEST_SUITE_P(Taps, SecondTapWithoutALink, ::testing::Values(
    WrongTap{"SameTile", {0, 0}}, WrongTap{"OtherPicture", {0, 1}}, WrongTap{"SamePictureNoPath", {2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pick, ALinkRemovesBothAndClearsTheSelection) {
    DrawnBoard b("A.A");
    ASSERT_TRUE(b.started);
    b.Link(0, 0, 0, 2);
    EXPECT_FALSE(b.board().startItem);
    EXPECT_EQ(b.Tiles(), 0);
    EXPECT_EQ(b.Played("correct"), 1);
    EXPECT_EQ(b.Played("wrong"), 0);
}

// A panel over the board takes the taps itself; the tiles never hear of them.
TEST(Pick, APanelOverTheBoardBlocksTaps) {
    DrawnBoard b("AA");
    ASSERT_TRUE(b.started);
    pl::Scene& scene = b.runner().scene();
    pl::GameObject* canvas = scene.CreateObject("PanelCanvas");
    canvas->AddComponent<pl::Canvas>()->sortingOrder = 50;
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    auto* dimmer = scene.CreateObject("Dimmer", canvas)->AddComponent<pl::Image>();
    dimmer->size = {1920, 1080};
    b.Tap(0, 0);
    EXPECT_FALSE(b.board().startItem);
    EXPECT_EQ(b.Played("pick"), 0);
    dimmer->gameObject()->SetActive(false);
    b.Tap(0, 0);
    EXPECT_TRUE(b.board().startItem);
}

}  // namespace
}  // namespace pairlink::testing

namespace pairlink::testing {
namespace {

// Taps reach the tiles while they show up, before the board has measured its cell pitch:
// neighbours still link, and nothing else is counted in cells of no size.
TEST(Pick, BeforeThePitchIsMeasured) {
    PresetBoard p(Preset(HandleGameplay::MatrixSize::Small));
    HandleGameplay& board = p.board();
    ASSERT_EQ(board.distance2items, 0.f);
    auto tap = [&](int index) { p.runner.TapWorld(board.kuvoItems[static_cast<size_t>(index)]->gameObject()->position().xy()); };
    auto picture = [&](int index, int id) { board.kuvoItems[static_cast<size_t>(index)]->Init({}, id, false, false); };
    picture(0, 900);
    picture(1, 900);
    tap(0);
    tap(1);
    EXPECT_EQ(board.numberLine, 1);
    EXPECT_EQ(board.kuvoItems.size(), 82u);
    picture(10, 901);
    picture(60, 901);
    tap(10);
    tap(60);
    EXPECT_EQ(board.kuvoItems.size(), 82u);
    EXPECT_FALSE(board.startItem);
}

}  // namespace
}  // namespace pairlink::testing

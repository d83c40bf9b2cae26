// The hint search and the automatic hint.
#include <gtest/gtest.h>

#include "BoardKit.h"
#include "platform/core/Log.h"

namespace pairlink::testing {
namespace {

// The fixture of the hint-mode fault: the two A tiles link up, along the ring above the top
// row and down; every other picture appears once. The search must try every cell of a first
// segment, not only the first one whose second segment has a free cell.
constexpr const char* kRingFixture =
    ".....BC.....\n"
    ".....D......\n"
    ".......E..A.\n"
    "......F..G..\n"
    ".A.H.....I..\n"
    ".J..KL......\n"
    "...........M";

Cell CellOf(DrawnBoard& b, const pl::Ref<KuvoItem>& tile) { return b.geometry().CellAt(tile->gameObject()->position().xy()); }

TEST(Hint, MarksTheFirstLinkableTileInBoardOrderAndItsPartner) {
    DrawnBoard b(kRingFixture);
    ASSERT_TRUE(b.started);
    EXPECT_TRUE(b.board().AnyLinkable());
    b.board().CheckHint();
    ASSERT_TRUE(b.board().hint1 && b.board().hint2);
    EXPECT_EQ(CellsText({CellOf(b, b.board().hint1), CellOf(b, b.board().hint2)}), CellsText({{2, 10}, {4, 1}}));
    for (auto& t : b.board().kuvoItems) {
        EXPECT_EQ(DrawnBoard::Fired(t.get(), "reset"), 1);
        EXPECT_EQ(DrawnBoard::Fired(t.get(), "hint"), t->ID == 0 ? 1 : 0);
    }
    EXPECT_FALSE(pl::Log::Contains("No Item Available, Swap for free"));
}

TEST(Hint, ThirdTileOfThePictureIsAPartnerForTheHint) {
    DrawnBoard b("BCDEF\nGAAAH\nIJKLM");
    ASSERT_TRUE(b.started);
    b.board().CheckHint();
    ASSERT_TRUE(b.board().hint1 && b.board().hint2);
    EXPECT_EQ(CellsText({CellOf(b, b.board().hint1), CellOf(b, b.board().hint2)}), CellsText({{1, 1}, {1, 2}}));
}

TEST(Hint, DeadBoardReshufflesForFree) {
    DrawnBoard b("AB\nBA");
    ASSERT_TRUE(b.started);
    std::vector<pl::Vec3> before;
    for (auto& t : b.board().kuvoItems) before.push_back(t->gameObject()->position());
    b.board().startItem = b.At(0, 0);
    b.board().CheckHint();
    EXPECT_FALSE(b.board().hint1);
    EXPECT_FALSE(b.board().startItem);
    EXPECT_TRUE(pl::Log::Contains("No Item Available, Swap for free"));
    EXPECT_EQ(b.Played("swap"), 1);
    EXPECT_GE(b.board().swapAttempts, 1);
    EXPECT_TRUE(b.board().AnyLinkable());
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(b.board().kuvoItems[k]->gameObject()->position(), before[k]);
}

struct AutoHintCase {
    const char* name;
    bool isAutoSearch;
    bool linkFirst;     // remove a pair before waiting
    bool fires;
};

class AutoHint : public ::testing::TestWithParam<AutoHintCase> {};

TEST_P(AutoHint, FiresTenSecondsAfterARemovalOnce) {
    const AutoHintCase& c = GetParam();
    DrawnBoard b("XX...\n.A.A.", [&](LevelBoard& l) { l.isAutoSearch = c.isAutoSearch; });
    ASSERT_TRUE(b.started);
    if (c.linkFirst) b.Link(0, 0, 0, 1);
    KuvoItem* a = b.At(1, 1);
    b.runner().StepSeconds(9.8f);
    EXPECT_EQ(DrawnBoard::Fired(a, "hint"), 0);
    b.runner().StepSeconds(0.4f);
    EXPECT_EQ(DrawnBoard::Fired(a, "hint"), c.fires ? 1 : 0);
    b.runner().StepSeconds(25);
    EXPECT_EQ(DrawnBoard::Fired(a, "hint"), c.fires ? 1 : 0) << "the clock waits for the next removal";
}

INSTANTIATE_TEST_SUITE_P(Clock, AutoHint, ::testing::Values(
    AutoHintCase{"AfterARemoval", true, true, true},
    AutoHintCase{"NeverBeforeTheFirstRemoval", true, false, false},
    AutoHintCase{"NeverWhenSwitchedOff", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoHint, PauseHoldsTheClock) {
    DrawnBoard b("XX...\n.A.A.");
    ASSERT_TRUE(b.started);
    b.Link(0, 0, 0, 1);
    KuvoItem* a = b.At(1, 1);
    b.runner().StepSeconds(5);
    b.game().Pause();
    b.runner().StepSeconds(20);
    EXPECT_EQ(DrawnBoard::Fired(a, "hint"), 0);
    b.game().Pause();  // the same control resumes
    ASSERT_EQ(b.game().State, GameManager::GameState::Playing);
    b.runner().StepSeconds(4.8f);
    EXPECT_EQ(DrawnBoard::Fired(a, "hint"), 0);
    b.runner().StepSeconds(0.4f);
    EXPECT_EQ(DrawnBoard::Fired(a, "hint"), 1);
}

// Removing a tile outside the hinted pair ends the highlighting; removing one of the pair keeps it.
TEST(Hint, AnotherRemovalClearsTheMark) {
    DrawnBoard b("AA.\n...\nB.B");
    ASSERT_TRUE(b.started);
    b.board().CheckHint();
    ASSERT_EQ(CellOf(b, b.board().hint1), (Cell{0, 0}));
    KuvoItem* hinted = b.board().hint1.get();
    b.Link(2, 0, 2, 2);
    b.runner().StepSeconds(0.5f);  // the removal animations end
    EXPECT_FALSE(b.board().hint1);
    EXPECT_FALSE(b.board().hint2);
    EXPECT_EQ(DrawnBoard::Fired(hinted, "reset"), 2);
}

}  // namespace
}  // namespace pairlink::testing

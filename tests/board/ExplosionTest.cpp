// Locked tiles and explosion marks.
#include <gtest/gtest.h>

#include "BoardKit.h"

namespace pairlink::testing {
namespace {

void Mark(KuvoItem* tile, bool locked, bool explosion) { tile->Init(tile->spriteX, tile->ID, locked, explosion); }

TEST(Locked, LinkWithAnOrdinaryTileUnlocksItAndRemovesThePartner) {
    DrawnBoard b("A.A.A\nBCDEF");
    ASSERT_TRUE(b.started);
    KuvoItem* locked = b.At(0, 0);
    Mark(locked, true, false);
    b.Link(0, 0, 0, 2);
    EXPECT_EQ(b.Tiles(), 7);
    EXPECT_TRUE(b.board().OnBoard(locked));
    EXPECT_FALSE(locked->isLocked());
    EXPECT_EQ(b.Played("unlock"), 1);
    EXPECT_NE(b.runner().Find("UnlockFX"), nullptr);
    EXPECT_EQ(b.game().Score, 5);
    EXPECT_EQ(b.game().Combo, 1);
    // Unlocked, it links like any tile.
    b.Link(0, 0, 0, 4);
    EXPECT_FALSE(b.board().OnBoard(locked));
    EXPECT_EQ(b.game().Score, 5 + 20);
}

TEST(Locked, TwoLockedTilesBothUnlockAndStay) {
    DrawnBoard b("A.A\nBCD");
    ASSERT_TRUE(b.started);
    Mark(b.At(0, 0), true, false);
    Mark(b.At(0, 2), true, false);
    b.Link(0, 0, 0, 2);
    EXPECT_EQ(b.Tiles(), 5);
    EXPECT_FALSE(b.At(0, 0)->isLocked());
    EXPECT_FALSE(b.At(0, 2)->isLocked());
    EXPECT_EQ(b.game().Score, 0);
    EXPECT_EQ(b.game().Combo, 1);
    EXPECT_EQ(b.board().Points.size(), 2u) << "the link is still drawn";
    EXPECT_EQ(b.Played("unlock"), 2);
    EXPECT_EQ(b.Played("correct"), 1);
}

TEST(Locked, LockedExplosionTileOnlyUnlocksThenExplodesWhenRemoved) {
    DrawnBoard b("A.A.A\n.....\nA...B");
    ASSERT_TRUE(b.started);
    Mark(b.At(0, 0), true, true);
    b.Link(0, 0, 0, 2);
    b.runner().StepFrames(2);
    EXPECT_EQ(b.Tiles(), 4) << "only the partner left";
    b.At(0, 0)->Pick();
    b.At(0, 4)->Pick();
    EXPECT_EQ(b.Tiles(), 2);
    b.runner().Step();
    EXPECT_EQ(b.Tiles(), 1) << "the explosion takes the last A";
    EXPECT_EQ(b.At(2, 4)->ID, BoardDrawing::PictureId('B'));
}

TEST(Explosion, EveryOtherTileOfThePictureLeavesTheNextFrame) {
    DrawnBoard b("AA.\nA.A\nB.A");
    ASSERT_TRUE(b.started);
    Mark(b.At(0, 0), false, true);
    Mark(b.At(1, 0), true, false);  // locked tiles go too
    // Pressed as the tiles' buttons press them, so the frames are ours to step.
    KuvoItem* taken = b.At(2, 2);
    b.At(0, 1)->Pick();
    b.At(0, 0)->Pick();
    EXPECT_EQ(b.Tiles(), 4) << "the others wait for the next frame";
    EXPECT_EQ(b.runner().Find("ExplodeFX"), nullptr);
    b.runner().Step();
    EXPECT_EQ(b.Tiles(), 1);
    // Taken by the bomb: a burst of its own instead of the link's glow.
    EXPECT_NE(b.runner().Find("ExplodeFX"), nullptr);
    EXPECT_FALSE(taken->pickedEffect->activeSelf());
    EXPECT_FALSE(taken->correctEffect->activeSelf());
    EXPECT_EQ(b.game().Score, 10 + 3 * 10) << "forced removals score with the combo the link left";
    EXPECT_EQ(b.game().Combo, 1);
    EXPECT_EQ(b.Played("correct"), 1);
}

TEST(Explosion, ClearingTheBoardWinsTheLevel) {
    DrawnBoard b("AA\nAA");
    ASSERT_TRUE(b.started);
    Mark(b.At(1, 1), false, true);
    b.Link(1, 0, 1, 1);
    b.runner().Step();
    EXPECT_EQ(b.Tiles(), 0);
    EXPECT_EQ(b.probe().Count("ISuccess"), 1);
    EXPECT_EQ(b.game().State, GameManager::GameState::GameSuccess);
}

// The partner of a marked start item is scheduled for a forced removal although the link
// takes it; a chained explosion of the same picture schedules a tile twice. Either way a
// tile that has already left stays untouched: no second score, no second success.
struct ForcedCase {
    const char* name;
    const char* board;
    std::vector<Cell> marked;
    int score;
};

class ForcedRemovalOfAGoneTile : public ::testing::TestWithParam<ForcedCase> {};

TEST_P(ForcedRemovalOfAGoneTile, LeavesItUntouched) {
    const ForcedCase& c = GetParam();
    DrawnBoard b(c.board);
    ASSERT_TRUE(b.started);
    for (Cell m : c.marked) Mark(b.At(m.row, m.col), false, true);
    b.Link(0, 0, 0, 1);
    b.runner().StepFrames(4);
    EXPECT_EQ(b.Tiles(), 0);
    EXPECT_EQ(b.game().Score, c.score);
    EXPECT_EQ(b.probe().Count("ISuccess"), 1);
    EXPECT_EQ(b.Played("winning"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForcedRemovalOfAGoneTile, ::testing::Values(
    ForcedCase{"MarkedStartItem", "AA", {{0, 0}}, 10},
    ForcedCase{"ChainedSamePicture", "AAAA", {{0, 0}, {0, 2}}, 10 + 10 + 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Explosion, APictureWithNoOtherTileTakesNothingElse) {
    DrawnBoard b("AAB");
    ASSERT_TRUE(b.started);
    Mark(b.At(0, 0), false, true);
    b.Link(0, 0, 0, 1);
    b.runner().StepFrames(3);
    EXPECT_EQ(b.Tiles(), 1);
    EXPECT_EQ(b.game().Score, 10);
}

TEST(TimeChallenge, EveryRemovedTileRestartsTheClock) {
    DrawnBoard b("AA.B", [](LevelBoard& l) { l.Mode = KuvoGame::GameMode::TimeChallenge; });
    ASSERT_TRUE(b.started);
    b.runner().StepSeconds(3);
    ASSERT_GT(b.game().time, 2.9f);
    b.Link(0, 0, 0, 1);
    EXPECT_LT(b.game().time, 0.05f);
}

}  // namespace
}  // namespace pairlink::testing

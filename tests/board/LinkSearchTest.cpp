// The link search as a player meets it: tap a tile, tap another of the same picture, and
// the pair goes (with its path) or stays.
#include <gtest/gtest.h>

#include "BoardKit.h"

namespace pairlink::testing {
namespace {

struct LinkCase {
    const char* name;
    const char* board;
    Cell first, second;          // tapped in this order
    int segments;                // 0: no link
    std::vector<Cell> path;      // from the second tapped tile to the first; empty: not checked
};

class LinkCases : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkCases, TapsLinkOrRefuse) {
    const LinkCase& c = GetParam();
    DrawnBoard b(c.board);
    ASSERT_TRUE(b.started);
    const int before = b.Tiles();
    b.Link(c.first.row, c.first.col, c.second.row, c.second.col);
    if (c.segments == 0) {
        EXPECT_TRUE(b.board().Points.empty()) << CellsText(b.Path());
        EXPECT_EQ(b.Tiles(), before);
        EXPECT_EQ(b.Played("wrong"), 1);
        return;
    }
    EXPECT_EQ(b.board().numberLine, c.segments);
    EXPECT_EQ(b.Tiles(), before - 2);
    EXPECT_EQ(b.Played("correct"), 1);
    ASSERT_EQ(b.board().Points.size(), static_cast<size_t>(c.segments + 1));
    if (!c.path.empty()) {
        EXPECT_EQ(CellsText(b.Path()), CellsText(c.path));
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, LinkCases, ::testing::Values(
    LinkCase{"SideBySide", "....\n.AA.\n....", {1, 1}, {1, 2}, 1, {{1, 2}, {1, 1}}},
    LinkCase{"SameRowFreeBetween", "A...A", {0, 0}, {0, 4}, 1, {{0, 4}, {0, 0}}},
    LinkCase{"TwoSegments", "A..\n.B.\n..A", {0, 0}, {2, 2}, 2, {{2, 2}, {2, 0}, {0, 0}}},
    LinkCase{"OverTheTilesBetween", ".....\nABCDA", {1, 0}, {1, 4}, 3, {{1, 4}, {0, 4}, {0, 0}, {1, 0}}},
    LinkCase{"TopRowThroughTheRing", "ABCA\nDEFG\nHIJK", {0, 0}, {0, 3}, 3, {{0, 3}, {-1, 3}, {-1, 0}, {0, 0}}},
    LinkCase{"LeftColumnThroughTheRing", "ABC\nDEF\nAGH", {0, 0}, {2, 0}, 3, {{2, 0}, {2, -1}, {0, -1}, {0, 0}}},
    LinkCase{"BottomRowThroughTheRing", "BCD\nEFG\nAHA", {2, 0}, {2, 2}, 3, {{2, 2}, {3, 2}, {3, 0}, {2, 0}}},
    LinkCase{"RightColumnThroughTheRing", "BCA\nDEF\nGHA", {0, 2}, {2, 2}, 3, {{2, 2}, {2, 3}, {0, 3}, {0, 2}}},
    LinkCase{"OppositeCornersNeedFourSegments", "ABC\nDEF\nGHA", {0, 0}, {2, 2}, 0, {}},
    LinkCase{"EnclosedTile", ".C.\nDAE\n.F.\n...\n.A.", {1, 1}, {4, 1}, 0, {}},
    LinkCase{"ThirdTileOfThePictureBlocks", "BCDEF\nGAAAH\nIJKLM", {1, 1}, {1, 3}, 0, {}},
    LinkCase{"DifferentPictures", "AB", {0, 0}, {0, 1}, 0, {}},
    LinkCase{"SameTileTwice", "AA", {0, 0}, {0, 0}, 0, {}},
    // A segment runs as far as the board is wide: the turn 22 cells away is found from
    // either side (it once was capped at 20 cells, so the result hung on the tapping order).
    LinkCase{"LongEmptyLineLinksFromThisSide",
             "A.......................\nBCDEFGHIJKLMNOPQRSTUVW.X\nYZabcdefghijklmnopqrstAu", {2, 22}, {0, 0}, 2,
             {{0, 0}, {0, 22}, {2, 22}}},
    LinkCase{"LongLineFromTheOtherSide",
             "A.......................\nBCDEFGHIJKLMNOPQRSTUVW.X\nYZabcdefghijklmnopqrstAu", {0, 0}, {2, 22}, 2,
             {{2, 22}, {0, 22}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Which way the search sets out first, for each place of the start item; blockers take the
// earlier directions away one by one.
struct OrderCase {
    const char* name;
    const char* board;
    Cell start;  // tapped first; the second tap is always the A at (2, 2)
    Cell firstStep;
};

class DirectionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DirectionOrder, FirstSegmentLeavesThisWay) {
    const OrderCase& c = GetParam();
    DrawnBoard b(c.board);
    ASSERT_TRUE(b.started);
    b.Link(c.start.row, c.start.col, 2, 2);
    const std::vector<Cell> path = b.Path();
    ASSERT_GE(path.size(), 2u) << "no link";
    const Cell step{path[1].row > path[0].row ? 1 : (path[1].row < path[0].row ? -1 : 0),
                    path[1].col > path[0].col ? 1 : (path[1].col < path[0].col ? -1 : 0)};
    EXPECT_EQ(CellsText({step}), CellsText({c.firstStep})) << CellsText(path);
}

constexpr Cell kRight{0, 1}, kLeft{0, -1}, kUp{-1, 0}, kDown{1, 0};

INSTANTIATE_TEST_SUITE_P(Orders, DirectionOrder, ::testing::Values(
    // Up and to the right: right, up, left, down.
    OrderCase{"UpRight", "....A\n.....\n..A..\n.....\n.....", {0, 4}, kRight},
    OrderCase{"UpRightNoRight", "....A\n.....\n..AB.\n.....\n.....", {0, 4}, kUp},
    OrderCase{"UpRightNoRightUp", "....A\n..C..\n..AB.\n.....\n.....", {0, 4}, kLeft},
    OrderCase{"UpRightOnlyDown", "....A\n..C..\n.DAB.\n.....\n.....", {0, 4}, kDown},
    // Down and to the right: right, down, left, up.
    OrderCase{"DownRight", ".....\n.....\n..A..\n.....\n....A", {4, 4}, kRight},
    OrderCase{"DownRightNoRight", ".....\n.....\n..AB.\n.....\n....A", {4, 4}, kDown},
    OrderCase{"DownRightNoRightDown", ".....\n.....\n..AB.\n..C..\n....A", {4, 4}, kLeft},
    OrderCase{"DownRightOnlyUp", ".....\n.....\n.DAB.\n..C..\n....A", {4, 4}, kUp},
    // Up and to the left: left, up, right, down.
    OrderCase{"UpLeft", "A....\n.....\n..A..\n.....\n.....", {0, 0}, kLeft},
    OrderCase{"UpLeftNoLeft", "A....\n.....\n.BA..\n.....\n.....", {0, 0}, kUp},
    OrderCase{"UpLeftNoLeftUp", "A....\n..C..\n.BA..\n.....\n.....", {0, 0}, kRight},
    OrderCase{"UpLeftOnlyDown", "A....\n..C..\n.BAD.\n.....\n.....", {0, 0}, kDown},
    // Down and to the left: left, down, right, up.
    OrderCase{"DownLeft", ".....\n.....\n..A..\n.....\nA....", {4, 0}, kLeft},
    OrderCase{"DownLeftNoLeft", ".....\n.....\n.BA..\n.....\nA....", {4, 0}, kDown},
    OrderCase{"DownLeftNoLeftDown", ".....\n.....\n.BA..\n..C..\nA....", {4, 0}, kRight},
    OrderCase{"DownLeftOnlyUp", ".....\n.....\n.BAD.\n..C..\nA....", {4, 0}, kUp},
    // Straight up or down: that way, then right, then left; never away from the start item.
    OrderCase{"StraightUp", "..A..\n.....\n..A..\n.....\n.....", {0, 2}, kUp},
    OrderCase{"StraightUpBlocked", "..A..\n..B..\n..A..\n.....\n.....", {0, 2}, kRight},
    OrderCase{"StraightUpBlockedNoRight", "..A..\n..B..\n..AC.\n.....\n.....", {0, 2}, kLeft},
    OrderCase{"StraightDownBlocked", ".....\n.....\n..A..\n..B..\n..A..", {4, 2}, kRight},
    // Straight right or left: that way, then up, then down.
    OrderCase{"StraightRightBlocked", ".....\n.....\n..ABA\n.....\n.....", {2, 4}, kUp},
    OrderCase{"StraightRightBlockedNoUp", ".....\n..C..\n..ABA\n.....\n.....", {2, 4}, kDown},
    OrderCase{"StraightLeftBlocked", ".....\n.....\nABA..\n.....\n.....", {2, 0}, kUp}),
    [](const auto& info) { return std::string(info.param.name); });

// The cells of a tile that is still playing its removal are free at once.
TEST(LinkSearch, RemovingTileFreesItsCell) {
    DrawnBoard b("CDEF\nAXXA\nGHIJ");
    ASSERT_TRUE(b.started);
    KuvoItem* x = b.At(1, 1);
    b.Link(1, 1, 1, 2);
    ASSERT_EQ(b.board().numberLine, 1);
    pl::Ref<KuvoItem> leaving(x);
    b.Link(1, 0, 1, 3);
    EXPECT_TRUE(leaving) << "the removal animation should still be playing";
    EXPECT_EQ(b.board().numberLine, 1);
    EXPECT_EQ(CellsText(b.Path()), CellsText({{1, 3}, {1, 0}}));
    EXPECT_EQ(b.Tiles(), 8);
}

}  // namespace
}  // namespace pairlink::testing

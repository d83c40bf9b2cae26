// The board model's rules on small drawn boards, without any scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ModelKit.h"
#include "board/model/Deal.h"
#include "board/model/Gravity.h"
#include "board/model/LinkSearch.h"
#include "board/model/Removal.h"

namespace pairlink {
namespace {

// Each test draws a small board with DrawnModel, looks up tile indices by cell, runs one model
// function and compares the outcome with a result worked out by hand. The indices are taken before
// the board changes, because a tile keeps its index when gravity moves it while its old cell may
// be empty or hold another tile. Tests that need chance pass Counter(), whose numbers repeat on
// every run, so a failure can be reproduced.
int Tile(const BoardState& b, int row, int col) { return b.TileAt({row, col}); }

// The path is listed from the second tapped cell to the first, corners and both ends only. Row or
// column -1 lies on the ring around the board. A case with segments 0 leaves path empty, since it
// is not compared.
struct LinkCase {
    const char* name;
    std::vector<std::string> rows;
    Cell first, second;  // tapped in this order
    int segments;        // 0: refused
    std::vector<Cell> path;
};

class MoveLinkTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(MoveLinkTable, SegmentsAndPath) {
    const LinkCase& c = GetParam();
    const BoardState b = DrawnModel(c.rows);
    // The second tap goes in as the start of the search. Swapping the arguments would reverse the
    // path and fail every linked case, even where the link itself is right.
    const auto link = FindMoveLink(b, Tile(b, c.second.row, c.second.col), Tile(b, c.first.row, c.first.col));
    if (c.segments == 0) {
        // The return keeps a refused case away from the dereferences below, which need a link.
        EXPECT_FALSE(link.has_value());
        return;
    }
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->segments, c.segments);
    EXPECT_EQ(link->Path(), c.path);
}

// A path has one cell more than its segments. In the detour case B blocks row 0, so the link
// climbs from (0,2) to (-1,2), crosses to (-1,0) and drops to (0,0): four cells, three segments.
// In the walled-in case the A at (1,1) has B, D, E and G on its four sides, so no first step
// exists.
INSTANTIATE_TEST_SUITE_P(
    Board, MoveLinkTable,
    ::testing::Values(
        LinkCase{"neighbours", {"AA", "BC"}, {0, 0}, {0, 1}, 1, {{0, 1}, {0, 0}}},
        LinkCase{"blocked_row_needs_detour_over_ring", {"ABA", "CDE"}, {0, 0}, {0, 2}, 3, {{0, 2}, {-1, 2}, {-1, 0}, {0, 0}}},
        LinkCase{"one_turn", {"A.", "BA"}, {0, 0}, {1, 1}, 2, {{1, 1}, {0, 1}, {0, 0}}},
        LinkCase{"walled_in_partner", {"ABC", "DAE", "FGH", "A.."}, {3, 0}, {1, 1}, 0, {}},
        // Wider than twenty cells: a segment over the whole empty row is one segment.
        LinkCase{"long_empty_row", {"A........................A"}, {0, 0}, {0, 25}, 1, {{0, 25}, {0, 0}}},
        LinkCase{"long_ring_detour", {"AB.......................A", "CDEFGHIJKLMNOPQRSTUVWXYZBC"}, {0, 0}, {0, 25}, 3,
                 {{0, 25}, {-1, 25}, {-1, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelHint, FirstTileInBoardOrderAndItsFirstPartner) {
    const BoardState b = DrawnModel({"BCB", "A.A"});
    const auto hint = FindHint(b);
    // The two A tiles of row 1 have only an empty cell between them and would link in one segment.
    // The hint still names the B pair with three, so board order decides and not the shortest
    // link.
    ASSERT_TRUE(hint.has_value());
    // B at (0,0) is searched first: right meets C, left runs into the ring, then up the ring.
    EXPECT_EQ(b.tile(hint->from).cell, (Cell{0, 0}));
    EXPECT_EQ(b.tile(hint->to).cell, (Cell{0, 2}));
    EXPECT_EQ(hint->segments, 3);
    EXPECT_TRUE(AnyLinkable(b));
    // Six different letters hold no pair at all, whatever the free space.
    EXPECT_FALSE(AnyLinkable(DrawnModel({"ABC", "DEF"})));
}

TEST(ModelGravity, TilesPackTowardsTheWallInOrder) {
    BoardState b = DrawnModel({"A.B.", "..C.", "D..E"});
    const int a = Tile(b, 0, 0), bb = Tile(b, 0, 2), c = Tile(b, 1, 2);
    // Down moves A from row 0 to 1 above D, B from row 0 to 1 and C from row 1 to 2. D and E
    // already touch the bottom wall, so three moves are reported and not five.
    const auto moves = ApplyGravity(b, Direction::Down);
    EXPECT_EQ(b.tile(a).cell, (Cell{1, 0}));
    EXPECT_EQ(b.tile(bb).cell, (Cell{1, 2}));
    EXPECT_EQ(b.tile(c).cell, (Cell{2, 2}));
    EXPECT_EQ(moves.size(), 3u);
    ApplyGravity(b, Direction::Left);
    // The snapshot reads row after row with -1 for an empty cell. After the pull left, row 1 holds
    // A B (0, 1) and row 2 holds D C E (3, 2, 4), each row keeping its order.
    EXPECT_EQ(b.Snapshot(), (std::vector<int>{-1, -1, -1, -1, 0, 1, -1, -1, 3, 2, 4, -1}));
}

TEST(ModelRemoval, LockedTileUnlocksAndAnExplosionTakesThePicture) {
    BoardState b = DrawnModel({"Aa", "A."});
    const int plain = Tile(b, 0, 0), locked = Tile(b, 0, 1), third = Tile(b, 1, 0);
    // The content is copied, marked and written back through SetContent, so the rest of the tile's
    // content stays as drawn.
    TileContent boom = b.tile(plain).content;
    boom.explosion = true;
    b.SetContent(plain, boom);
    const LinkOutcome out = ApplyLink(b, plain, locked);
    // The locked tile shows up in two lists: the link only takes its lock, and the explosion then
    // removes it. The removed list therefore names the plain tile alone.
    EXPECT_EQ(out.unlocked, std::vector<int>{locked});
    EXPECT_EQ(out.removed, std::vector<int>{plain});
    // The explosion takes the unlocked partner and the other tile of the picture.
    EXPECT_EQ(out.exploded, (std::vector<int>{locked, third}));
    EXPECT_EQ(b.tilesLeft(), 0);
}

// A dice that replays a fixed generator, as the game's shared one would.
Dice Counter() {
    // The state sits behind a shared pointer so that copies of the returned Dice continue one
    // sequence. Each call of Counter() starts again from the same seed.
    auto state = std::make_shared<uint64_t>(12345);
    return [state](int bound) {
        *state = *state * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat after short periods, so the upper 31 are used,
        // which also fit an int. The bound must be above zero because it is the divisor.
        return static_cast<int>((*state >> 33) % static_cast<uint64_t>(bound));
    };
}

TEST(ModelDeal, PairsLockedCouplesAndMarksAsTheRulesAsk) {
    struct Case {
        int tiles, pictures, maxTypes;
        bool explosionMode, marks;
        int lockedCouples;
    };
    for (const Case& c : {Case{112, 40, 30, false, false, 1}, Case{96, 40, 30, true, true, 2}, Case{35, 10, 30, false, true, 1},
                          Case{4, 40, 30, true, true, 1}}) {
        SCOPED_TRACE(c.tiles);
        DealRules rules{c.tiles, c.pictures, c.maxTypes, c.explosionMode, c.marks, 2, c.lockedCouples};
        const Deal deal = DealBoard(rules, Counter());
        ASSERT_EQ(static_cast<int>(deal.tiles.size()), c.tiles);
        std::map<int, int> perId;
        int locked = 0, marked = 0;
        for (const TileContent& t : deal.tiles) {
            ++perId[t.id];
            locked += t.locked;
            marked += t.explosion;
        }
        // Locked couples count only in explosion mode: the 96-tile case asks for two couples and
        // gets four locked tiles, while the 112-tile case asks for one and gets none.
        EXPECT_EQ(locked, c.explosionMode ? 2 * c.lockedCouples : 0);
        EXPECT_LE(marked, c.marks ? 2 : 0);
        // Both limits apply: the 35-tile case has ten pictures and allows thirty types, so at most
        // ten ids may appear.
        EXPECT_LE(static_cast<int>(perId.size()), std::min(c.maxTypes, c.pictures));
        // Locked extras are single copies, so only a deal without them is all pairs.
        if (!deal.unpaired && !c.explosionMode) {
            // An odd total cannot consist of even counts, so the 35-tile case passes only when the
            // deal sets unpaired.
            for (auto [id, n] : perId) EXPECT_EQ(n % 2, 0) << id;
        }
    }
}

TEST(ModelReshuffle, KeepsEveryTilesContentAndGivesALinkablePair) {
    BoardState b = DrawnModel({"ABCD", "EFGH", "DCBA", "HGFE"});
    std::vector<TileContent> before;
    for (const TileState& t : b.tiles()) before.push_back(t.content);
    const int attempts = Reshuffle(b, Counter(), 100);
    EXPECT_GE(attempts, 1);
    EXPECT_TRUE(AnyLinkable(b));
    std::vector<TileContent> after;
    for (const TileState& t : b.tiles()) after.push_back(t.content);
    // The key covers all four fields. A reshuffle may put contents on other tiles, so both lists
    // are sorted by it and compared regardless of place.
    auto key = [](const TileContent& t) { return std::tuple(t.id, t.picture, t.locked, t.explosion); };
    auto less = [&](const TileContent& x, const TileContent& y) { return key(x) < key(y); };
    std::sort(before.begin(), before.end(), less);
    std::sort(after.begin(), after.end(), less);
    EXPECT_EQ(before, after);
    BoardState lone = DrawnModel({"AB", "CD"});
    // Four different pictures can never give a pair in any order, and the answer for that is 0
    // attempts.
    EXPECT_EQ(Reshuffle(lone, Counter(), 100), 0);
}

TEST(ModelState, EqualPositionsShareAKey) {
    BoardState a = DrawnModel({"AB", "BA"});
    BoardState b = a;
    EXPECT_EQ(a.Key(), b.Key());
    // b is a separate copy, so taking its tile 0 must leave the key of a as it was.
    b.Remove(0);
    EXPECT_NE(a.Key(), b.Key());
    EXPECT_NE(a.Hash(), b.Hash());
}

}  // namespace
}  // namespace pairlink

// The solver on small drawn boards, and on full dealt boards whose winning lines are
// replayed with the game's own link search.
#include <gtest/gtest.h>

#include <cstdint>

#include "SolverKit.h"
#include "board/model/Deal.h"

namespace pairlink {
namespace {

constexpr std::optional<Direction> kNone = std::nullopt;

// A small seeded generator for tests: the same numbers on every machine.
Dice SeededDice(uint64_t seed) {
    auto state = std::make_shared<uint64_t>(seed * 0x9E3779B97F4A7C15ull + 1);
    return [state](int bound) {
        uint64_t x = (*state += 0x9E3779B97F4A7C15ull);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        x ^= x >> 31;
        return static_cast<int>(x % static_cast<uint64_t>(bound));
    };
}

struct VerdictCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Cell> marks;
    std::optional<Direction> gravity;
    SolveVerdict verdict;
};

class SolverVerdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(SolverVerdicts, VerdictAndAReplayableLine) {
    const VerdictCase& c = GetParam();
    const BoardState board = DrawnWithMarks(c.rows, c.marks);
    const SolveResult r = Solve(board, c.gravity, SolveBudget{100000, 0});
    EXPECT_EQ(VerdictName(r.verdict), std::string(VerdictName(c.verdict)));
    if (r.verdict == SolveVerdict::Solvable) {
        EXPECT_EQ(ReplayLine(board, c.gravity, r.links), "");
    } else {
        EXPECT_TRUE(r.links.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SolverVerdicts,
    ::testing::Values(
        // C links first over the ring, then A and B are each other's last walls: a 2 x 2
        // square of two crossed pairs can never be linked.
        VerdictCase{"crossed_pairs_block_each_other", {"CABC", "DBAD"}, {}, kNone, SolveVerdict::Unsolvable},
        VerdictCase{"three_pairs_in_order", {"AB", "CC", "BA"}, {}, kNone, SolveVerdict::Solvable},
        // The same board under gravity: once C leaves, the columns close up into the
        // crossed square.
        VerdictCase{"down_closes_the_gap_into_a_cross", {"AB", "CC", "BA"}, {}, Direction::Down, SolveVerdict::Unsolvable},
        VerdictCase{"up_closes_the_gap_into_a_cross", {"AB", "CC", "BA"}, {}, Direction::Up, SolveVerdict::Unsolvable},
        VerdictCase{"sideways_pull_leaves_the_gap", {"AB", "CC", "BA"}, {}, Direction::Left, SolveVerdict::Solvable},
        // Pulled right, the top row slides over the cross and undoes it.
        VerdictCase{"stuck_without_gravity", {"AB.", "BAC", "..C"}, {}, kNone, SolveVerdict::Unsolvable},
        VerdictCase{"right_pull_undoes_the_cross", {"AB.", "BAC", "..C"}, {}, Direction::Right, SolveVerdict::Solvable},
        // A locked tile needs a partner to lose its lock, then one to leave with.
        VerdictCase{"locked_tile_with_two_partners", {"AaA"}, {}, kNone, SolveVerdict::Solvable},
        VerdictCase{"locked_tile_with_one_partner", {"Aa", "BB"}, {}, kNone, SolveVerdict::Unsolvable},
        VerdictCase{"two_locked_tiles_unlock_each_other", {"aa"}, {}, kNone, SolveVerdict::Solvable},
        // Three of a picture: only an explosion mark takes the odd one along.
        VerdictCase{"odd_picture_stays", {"AAA"}, {}, kNone, SolveVerdict::Unsolvable},
        VerdictCase{"odd_picture_explodes", {"AAA"}, {{0, 1}}, kNone, SolveVerdict::Solvable},
        VerdictCase{"explosion_reaches_a_walled_in_tile", {"BCDC", "EAFB", "DFEA", "...A"}, {{3, 3}}, kNone,
                    SolveVerdict::Solvable},
        VerdictCase{"empty_board", {"..", ".."}, {}, Direction::Down, SolveVerdict::Solvable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, LinkRuleAgreesWithTheMoveSearchOnRandomBoards) {
    const Dice dice = SeededDice(7);
    int linked = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        const int rows = 2 + dice(7), cols = 2 + dice(12);
        BoardState b(rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (dice(100) < 65) b.AddTile({r, c}, {dice(4), 0, false, false});
        for (int x = 0; x < b.tileCount(); ++x)
            for (int y = 0; y < b.tileCount(); ++y) {
                if (x == y || b.tile(x).content.id != b.tile(y).content.id) continue;
                const bool move = FindMoveLink(b, x, y).has_value();
                ASSERT_EQ(Linkable(b, x, y), move) << "round " << round << " tiles " << x << " " << y;
                (move ? linked : refused)++;
            }
    }
    EXPECT_GT(linked, 1000);
    EXPECT_GT(refused, 1000);
}

TEST(Solver, FullDealsSolvedUnderEveryGravityReplayWithTheGameRules) {
    const std::vector<std::optional<Direction>> pulls = {kNone, Direction::Up, Direction::Down, Direction::Left, Direction::Right};
    int solved = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed)
        for (const auto& pull : pulls) {
            DealRules rules;
            rules.tiles = 7 * 16;
            rules.pictures = 40;
            rules.explosionMode = seed % 3 == 0;
            rules.explosionMarks = seed % 2 == 0;
            const Deal deal = DealBoard(rules, SeededDice(seed));
            BoardState board(7, 16);
            for (int k = 0; k < rules.tiles; ++k) board.AddTile({k / 16, k % 16}, deal.tiles[static_cast<size_t>(k)]);
            const SolveResult r = Solve(board, pull, SolveBudget{20000, 0});
            if (r.verdict != SolveVerdict::Solvable) continue;
            ++solved;
            EXPECT_EQ(ReplayLine(board, pull, r.links), "") << "seed " << seed;
        }
    EXPECT_GE(solved, 12);
}

TEST(Solver, SpentBudgetAnswersUnknownAndTheFirstPairAskedForIsTriedFirst) {
    BoardState board = DrawnModel({"ABCD", "BADC", "ABCD", "BADC"});
    const SolveResult one = Solve(board, kNone, SolveBudget{1, 0});
    EXPECT_EQ(one.verdict, SolveVerdict::Unknown);
    EXPECT_EQ(one.nodes, 1);
    const SolveResult r = Solve(DrawnModel({"AB", "AB"}), kNone, SolveBudget{100, 0}, std::pair{1, 3});
    ASSERT_EQ(r.verdict, SolveVerdict::Solvable);
    EXPECT_EQ(r.links.front().first, 1);
    EXPECT_EQ(r.links.front().second, 3);
}

}  // namespace
}  // namespace pairlink

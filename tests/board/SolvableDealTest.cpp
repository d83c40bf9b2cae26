// Every designed level's deal and reshuffle give boards the solver proves winnable, and
// keep the deal's own rules: tile count, pictures, locked couples and explosion marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "board/model/Gravity.h"
#include "board/model/LinkSearch.h"
#include "board/model/Removal.h"
#include "board/model/SolverDeal.h"
#include "scenes/LevelFile.h"
#include "scenes/PlayScene.h"

namespace pairlink::testing {
namespace {

Dice SeededDice(uint64_t seed) {
    auto state = std::make_shared<uint64_t>(seed * 0x9E3779B97F4A7C15ull + 7);
    return [state](int bound) {
        uint64_t x = (*state += 0x9E3779B97F4A7C15ull);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return static_cast<int>((x ^ (x >> 31)) % static_cast<uint64_t>(bound));
    };
}

std::optional<Direction> PullOf(HandleGameplay::ArcadeGravityDirection d) {
    using G = HandleGameplay::ArcadeGravityDirection;
    if (d == G::Up) return Direction::Up;
    if (d == G::Down) return Direction::Down;
    if (d == G::Left) return Direction::Left;
    if (d == G::Right) return Direction::Right;
    return std::nullopt;
}

std::vector<TileContent> Sorted(const BoardState& b) {
    std::vector<TileContent> c;
    for (const TileState& t : b.tiles())
        if (t.onBoard) c.push_back(t.content);
    std::sort(c.begin(), c.end(), [](const TileContent& x, const TileContent& y) {
        return std::tie(x.id, x.locked, x.explosion) < std::tie(y.id, y.locked, y.explosion);
    });
    return c;
}

// A search big enough that every designed level finds a proved board: the game's own
// budget is smaller and falls back now and then (the balance report counts how often).
constexpr SolveBudget kGenerous{300000, 0};

class SolvableDeals : public ::testing::TestWithParam<int> {};

TEST_P(SolvableDeals, EveryLevelDealsAndReshufflesProvedBoards) {
    const LevelLoad load = LevelFile::LoadAll();
    ASSERT_TRUE(load.ok()) << load.ErrorText();
    ASSERT_LT(static_cast<size_t>(GetParam()), load.levels.modes.size());
    const ModeLevels& m = load.levels.modes[static_cast<size_t>(GetParam())];
    for (size_t level = 0; level < m.Levels.size(); ++level) {
            const LevelBoard& b = m.Levels[level];
            const auto size = b.Size();
            const auto pull = PullOf(b._ArcadeGravityDirection);
            DealRules rules;
            rules.tiles = b.Tiles();
            rules.pictures = static_cast<int>(PictureSet(b.itemSprites).size());
            rules.maxTypeOfItems = b.maxTypeOfItems;
            rules.explosionMode = b.Mode == KuvoGame::GameMode::Explosion;
            rules.explosionMarks = rules.explosionMode || b.Mode == KuvoGame::GameMode::TimeChallenge;
            rules.explosionItems = b.ArcadeExplosionItems;
            rules.lockedCouples = b.ArcadeExplosionItemsLockedCouple;
            for (uint64_t seed = 1; seed <= 2; ++seed) {
                const std::string where = m.GameModeName + " level " + std::to_string(level + 1) + " seed " + std::to_string(seed);
                const Dice dice = SeededDice(seed);
                SolvableSearch search;
                const Deal deal = DealSolvable(rules, size.rows, size.columns, pull, dice, kGenerous, &search);
                ASSERT_TRUE(search.proved) << where;
                BoardState board = BoardOfDeal(deal.tiles, size.rows, size.columns);
                ASSERT_EQ(board.tileCount(), b.Tiles()) << where;
                ASSERT_EQ(Solve(board, pull, kGenerous).verdict, SolveVerdict::Solvable) << where;

                // The deal's own rules still hold.
                std::map<int, int> plain;
                int locked = 0, marks = 0;
                for (const TileContent& t : deal.tiles) {
                    locked += t.locked;
                    marks += t.explosion;
                    if (!t.locked) ++plain[t.id];
                }
                EXPECT_EQ(static_cast<int>(plain.size()), std::min(rules.maxTypeOfItems, rules.pictures)) << where;
                EXPECT_EQ(locked, rules.explosionMode ? 2 * rules.lockedCouples : 0) << where;
                EXPECT_LE(marks, rules.explosionMarks ? rules.explosionItems : 0) << where;
                for (const auto& [id, n] : plain)
                    EXPECT_TRUE(rules.explosionMode || n % 2 == 0) << where << " picture " << id;

                // Half the winning line played, then a swap: the same tiles in the same
                // cells, their pictures mixed into a board that is proved winnable again.
                const SolveResult line = Solve(board, pull, kGenerous);
                if (pull) ApplyGravity(board, *pull);
                for (size_t k = 0; k < line.links.size() / 2; ++k) {
                    ApplyLink(board, line.links[k].second, line.links[k].first);
                    if (pull) ApplyGravity(board, *pull);
                }
                if (!board.SharesAnyPicture()) continue;
                const std::vector<TileContent> before = Sorted(board);
                std::vector<Cell> cells;
                for (const TileState& t : board.tiles()) cells.push_back(t.cell);
                SolvableSearch swap;
                ReshuffleSolvable(board, pull, dice, 1000, kGenerous, &swap);
                EXPECT_TRUE(swap.proved) << where;
                EXPECT_EQ(Solve(board, pull, kGenerous).verdict, SolveVerdict::Solvable) << where;
                EXPECT_TRUE(Sorted(board) == before) << where;
                for (int t = 0; t < board.tileCount(); ++t) EXPECT_EQ(board.tile(t).cell, cells[static_cast<size_t>(t)]) << where;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SolvableDeals, ::testing::Range(0, 6));

TEST(SolvableHint, SkipsAPairThatWouldLoseTheBoard) {
    // The hint search's first pair is the A at the two top corners (over the ring); after
    // it no line clears the board, so the hint points at a pair that keeps it winnable.
    BoardState board(3, 4);
    const char* rows[] = {"AEEA", "CADB", "BDCA"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) board.AddTile({r, c}, {rows[r][c] - 'A', 0, false, false});
    const auto plain = FindHint(board);
    ASSERT_TRUE(plain.has_value());
    BoardState after = board;
    ApplyLink(after, plain->from, plain->to);
    ASSERT_EQ(Solve(after, std::nullopt, kGenerous).verdict, SolveVerdict::Unsolvable);

    const auto hint = SolvableHint(board, std::nullopt, kGenerous);
    ASSERT_TRUE(hint.has_value());
    EXPECT_TRUE(FindMoveLink(board, hint->from, hint->to).has_value());
    ApplyLink(board, hint->from, hint->to);
    EXPECT_EQ(Solve(board, std::nullopt, kGenerous).verdict, SolveVerdict::Solvable);
    // With no budget to tell, the hint stays the hint search's own pair.
    const auto blind = SolvableHint(after, std::nullopt, SolveBudget{1, 0});
    const auto own = FindHint(after);
    ASSERT_EQ(blind.has_value(), own.has_value());
    if (own) {
        EXPECT_EQ(blind->from, own->from);
    }
}

}  // namespace
}  // namespace pairlink::testing

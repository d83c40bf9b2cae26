// The board's rules on a Large board (16 × 7, 112 tiles), asked of the board model, and the
// same dead-board verdict from a plain grid search as the yardstick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "board/GridPairSearch.h"
#include "board/model/Deal.h"
#include "board/model/Gravity.h"
#include "board/model/LinkSearch.h"

namespace pairlink {
namespace {

constexpr int kRows = 7, kCols = 16;

// A board of the ids, one per cell row after row, -1 for an empty cell.
BoardState Board(const std::vector<int>& ids, int rows = kRows, int cols = kCols) {
    BoardState b(rows, cols);
    for (int k = 0; k < rows * cols; ++k)
        if (ids[static_cast<size_t>(k)] >= 0) b.AddTile({k / cols, k % cols}, {ids[static_cast<size_t>(k)], 0, false, false});
    return b;
}

std::vector<int> Unique(int cells) {
    std::vector<int> ids(static_cast<size_t>(cells));
    for (int k = 0; k < cells; ++k) ids[static_cast<size_t>(k)] = k;
    return ids;
}

// A repeatable generator for the deal and the reshuffle.
Dice Lcg(uint64_t seed) {
    return [seed](int bound) mutable {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((seed >> 33) % static_cast<uint64_t>(bound));
    };
}

// The deal of a Large board: 56 pairs of 30 pictures.
std::vector<int> LiveBoard() {
    DealRules rules;
    rules.tiles = kRows * kCols;
    rules.pictures = 40;
    std::vector<int> ids;
    for (const TileContent& t : DealBoard(rules, Lcg(7)).tiles) ids.push_back(t.id);
    return ids;
}

// Half the cells empty, in a chequer, every picture once: many free cells, no pair.
std::vector<int> SparseDeadBoard() {
    std::vector<int> ids = Unique(kRows * kCols);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if ((r + c) % 2 == 0) ids[static_cast<size_t>(r * kCols + c)] = -1;
    return ids;
}

// Every cell full and no two alike, but two tiles of one picture whose ids the dead-board
// check cannot skip: the full search runs for them.
std::vector<int> DeadFullBoard() { return Unique(kRows * kCols); }

enum class Kind { Live, DeadFull, DeadSparse };

std::vector<int> Make(Kind which) {
    switch (which) {
        case Kind::Live: return LiveBoard();
        case Kind::DeadFull: return DeadFullBoard();
        case Kind::DeadSparse: return SparseDeadBoard();
    }
    return {};
}

void BM_DeadBoardCheck(benchmark::State& state) {
    const BoardState b = Board(Make(static_cast<Kind>(state.range(0))));
    bool alive = false;
    for (auto _ : state) benchmark::DoNotOptimize(alive = AnyLinkable(b));
    state.counters["alive"] = alive;
    state.counters["tiles"] = b.tilesLeft();
}
BENCHMARK(BM_DeadBoardCheck)->Arg(0)->Arg(1)->Arg(2)->ArgName("live0_deadfull1_deadsparse2")->Unit(benchmark::kMicrosecond);

void BM_GridSearchBaseline(benchmark::State& state) {
    const std::vector<int> ids = Make(static_cast<Kind>(state.range(0)));
    bool alive = false;
    for (auto _ : state) benchmark::DoNotOptimize(alive = GridPairSearch(kRows, kCols, ids).AnyLinkable());
    state.counters["alive"] = alive;
}
BENCHMARK(BM_GridSearchBaseline)->Arg(0)->Arg(1)->Arg(2)->ArgName("live0_deadfull1_deadsparse2")->Unit(benchmark::kMicrosecond);

// The dead-board check when every picture lies twice but no pair links: no tile can be
// skipped, so every tile's search runs in full. Pictures repeat four rows apart in a column
// of a full board, so only the border tiles see any free cell.
void BM_DeadBoardCheckNoSkip(benchmark::State& state) {
    std::vector<int> ids(kRows * kCols);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) ids[static_cast<size_t>(r * kCols + c)] = (r % 3) * kCols + (c + r / 3 * 5) % kCols;
    const BoardState b = Board(ids);
    bool alive = false;
    for (auto _ : state) benchmark::DoNotOptimize(alive = AnyLinkable(b));
    state.counters["alive"] = alive;
}
BENCHMARK(BM_DeadBoardCheckNoSkip)->Unit(benchmark::kMicrosecond);

// The move-mode search at its worst on a full board: only border tiles have free cells (in
// the ring), and a corner has two of them; from one corner to the opposite one (four
// segments, never linked) every direction is tried and both ring legs are walked in full.
void BM_MoveSearchWorstFullLarge(benchmark::State& state) {
    std::vector<int> ids = Unique(kRows * kCols);
    const int from = kRows * kCols - 1, to = 0;
    ids[static_cast<size_t>(from)] = ids[static_cast<size_t>(to)] = 1000;
    const BoardState b = Board(ids);
    const int a = b.TileAt({kRows - 1, kCols - 1}), s = b.TileAt({0, 0});
    bool linked = false;
    for (auto _ : state) benchmark::DoNotOptimize(linked = FindMoveLink(b, a, s).has_value());
    state.counters["linked"] = linked;
}
BENCHMARK(BM_MoveSearchWorstFullLarge)->Unit(benchmark::kMicrosecond);

// The move-mode search's real worst: the tapped tile stands in open space, so every
// segment runs far, and its partner is walled in by four tiles, so nothing links.
void BM_MoveSearchOpenToWalledIn(benchmark::State& state) {
    std::vector<int> ids(kRows * kCols, -1);
    auto at = [](int r, int c) { return static_cast<size_t>(r * kCols + c); };
    ids[at(1, 3)] = ids[at(4, 11)] = 1000;
    ids[at(3, 11)] = 1;
    ids[at(5, 11)] = 2;
    ids[at(4, 10)] = 3;
    ids[at(4, 12)] = 4;
    const BoardState b = Board(ids);
    const int from = b.TileAt({1, 3}), to = b.TileAt({4, 11});
    bool linked = false;
    for (auto _ : state) benchmark::DoNotOptimize(linked = FindMoveLink(b, from, to).has_value());
    state.counters["linked"] = linked;
}
BENCHMARK(BM_MoveSearchOpenToWalledIn)->Unit(benchmark::kMicrosecond);

// A full board with one pair among 110 single pictures: few deals link, so a reshuffle
// needs many attempts, each a full scan of the board.
void BM_ReshuffleManyAttempts(benchmark::State& state) {
    std::vector<int> ids = Unique(kRows * kCols);
    ids[1] = ids[0];
    const BoardState start = Board(ids);
    Dice dice = Lcg(3);
    double attempts = 0;
    for (auto _ : state) {
        BoardState b = start;
        attempts += Reshuffle(b, dice, 100);
        benchmark::DoNotOptimize(b);
    }
    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReshuffleManyAttempts)->Unit(benchmark::kMillisecond);

// One gravity step over a full board: each of the 112 tiles is given its cell.
void BM_GravityPass112(benchmark::State& state) {
    BoardState b = Board(Unique(kRows * kCols));
    for (auto _ : state) benchmark::DoNotOptimize(ApplyGravity(b, Direction::Down));
}
BENCHMARK(BM_GravityPass112)->Unit(benchmark::kMicrosecond);

// The step after a removal: a chequer of 56 tiles, each falling to the bottom (the board
// is copied each round, which the figure includes).
void BM_GravityFall56(benchmark::State& state) {
    const BoardState scattered = Board(SparseDeadBoard());
    for (auto _ : state) {
        BoardState b = scattered;
        benchmark::DoNotOptimize(ApplyGravity(b, Direction::Down));
    }
}
BENCHMARK(BM_GravityFall56)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink

BENCHMARK_MAIN();

// The board's searches on a Large board (16 × 7, 112 tiles) in the real play scene, and the
// same dead-board verdict from a plain grid search as the yardstick.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/BoardGeometry.h"
#include "board/GridPairSearch.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "tools/sim/DrawnBoardRun.h"

namespace pairlink {
namespace {

constexpr int kRows = 7, kCols = 16;

// A started Large board; every tile keeps its object so that boards can be rearranged.
class LargeBoard {
public:
    LargeBoard() {
        std::string text;
        for (int r = 0; r < kRows; ++r) text += std::string(kCols, 'A') + "\n";
        DrawnBoardSetup setup;
        setup.adjust = [](LevelBoard& l) { l.matrixSize = HandleGameplay::MatrixSize::Large; };
        run = std::make_unique<DrawnBoardRun>(*ParseBoardDrawing(text, "large").drawing, setup);
        run->Start();
        tiles = board().kuvoItems;
        pl::Log::Clear();
    }
    HandleGameplay& board() { return run->board(); }

    // ids: one per cell, -1 for an empty cell (its tile leaves the board list and the casts).
    void Arrange(const std::vector<int>& ids) {
        board().kuvoItems.clear();
        for (size_t k = 0; k < tiles.size(); ++k) {
            tiles[k]->ID = ids[k];
            tiles[k]->GetComponent<pl::BoxCollider2D>()->SetEnabled(ids[k] >= 0);
            if (ids[k] >= 0) board().kuvoItems.push_back(tiles[k]);
        }
    }
    std::vector<int> Snapshot() { return BoardGeometry(board()).Snapshot(board()); }

    std::unique_ptr<DrawnBoardRun> run;
    std::vector<pl::Ref<KuvoItem>> tiles;
};

std::vector<int> Unique(int cells) {
    std::vector<int> ids(static_cast<size_t>(cells));
    for (int k = 0; k < cells; ++k) ids[static_cast<size_t>(k)] = k;
    return ids;
}

// The deal of a Large board: 56 pairs of 30 pictures, shuffled by the board itself.
std::vector<int> LiveBoard(LargeBoard& b) {
    b.board().RandomItem();
    b.board().RandomPosition();
    std::vector<int> ids;
    for (auto& t : b.tiles) ids.push_back(t->ID);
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

enum class Board { Live, DeadFull, DeadSparse };

std::vector<int> Make(LargeBoard& b, Board which) {
    switch (which) {
        case Board::Live: return LiveBoard(b);
        case Board::DeadFull: return Unique(kRows * kCols);
        case Board::DeadSparse: return SparseDeadBoard();
    }
    return {};
}

void BM_DeadBoardCheck(benchmark::State& state) {
    LargeBoard b;
    b.Arrange(Make(b, static_cast<Board>(state.range(0))));
    bool alive = false;
    for (auto _ : state) benchmark::DoNotOptimize(alive = b.board().AnyLinkable());
    state.counters["alive"] = alive;
    state.counters["tiles"] = static_cast<double>(b.board().kuvoItems.size());
}
BENCHMARK(BM_DeadBoardCheck)->Arg(0)->Arg(1)->Arg(2)->ArgName("live0_deadfull1_deadsparse2")->Unit(benchmark::kMicrosecond);

void BM_GridSearchBaseline(benchmark::State& state) {
    LargeBoard b;
    b.Arrange(Make(b, static_cast<Board>(state.range(0))));
    const std::vector<int> ids = b.Snapshot();
    bool alive = false;
    for (auto _ : state) benchmark::DoNotOptimize(alive = GridPairSearch(kRows, kCols, ids).AnyLinkable());
    state.counters["alive"] = alive;
}
BENCHMARK(BM_GridSearchBaseline)->Arg(0)->Arg(1)->Arg(2)->ArgName("live0_deadfull1_deadsparse2")->Unit(benchmark::kMicrosecond);

// The move-mode search at its worst on a full board: only border tiles have free cells (in
// the ring), and a corner has two of them; from one corner to the opposite one (four
// segments, never linked) every direction is tried and both ring legs are walked in full.
void BM_MoveSearchWorstFullLarge(benchmark::State& state) {
    LargeBoard b;
    std::vector<int> ids = Unique(kRows * kCols);
    const size_t from = kRows * kCols - 1, to = 0;
    ids[from] = ids[to] = 1000;  // one picture, nowhere else
    b.Arrange(ids);
    for (auto _ : state) {
        b.board().startItem = b.tiles[to];
        b.tiles[from]->CheckCollide();
    }
    state.counters["linked"] = b.board().kuvoItems.size() != b.tiles.size();
}
BENCHMARK(BM_MoveSearchWorstFullLarge)->Unit(benchmark::kMicrosecond);

// The move-mode search's real worst: the tapped tile stands in open space, so every
// segment runs far, and its partner is walled in by four tiles, so nothing links.
void BM_MoveSearchOpenToWalledIn(benchmark::State& state) {
    LargeBoard b;
    std::vector<int> ids(kRows * kCols, -1);
    auto at = [](int r, int c) { return static_cast<size_t>(r * kCols + c); };
    const size_t from = at(1, 3), to = at(4, 11);
    ids[from] = ids[to] = 1000;
    ids[at(3, 11)] = 1;
    ids[at(5, 11)] = 2;
    ids[at(4, 10)] = 3;
    ids[at(4, 12)] = 4;
    b.Arrange(ids);
    for (auto _ : state) {
        b.board().startItem = b.tiles[to];
        b.tiles[from]->CheckCollide();
    }
    state.counters["linked"] = b.board().kuvoItems.size() != 6;
}
BENCHMARK(BM_MoveSearchOpenToWalledIn)->Unit(benchmark::kMicrosecond);

// A full board with one pair among 110 single pictures: few deals link, so a reshuffle
// needs many attempts, each a full scan of the board.
void BM_ReshuffleManyAttempts(benchmark::State& state) {
    LargeBoard b;
    std::vector<int> ids = Unique(kRows * kCols);
    ids[1] = ids[0];
    b.Arrange(ids);
    double attempts = 0;
    for (auto _ : state) {
        b.board().Swap();
        attempts += b.board().swapAttempts;
        state.PauseTiming();
        pl::Log::Clear();
        state.ResumeTiming();
    }
    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReshuffleManyAttempts)->Unit(benchmark::kMillisecond);

// One gravity pass over a full board: a cast and a new target for each of the 112 tiles.
void BM_GravityPass112(benchmark::State& state) {
    LargeBoard b;
    b.Arrange(Unique(kRows * kCols));
    for (auto _ : state) b.board().Gravity(pl::Vec2::down());
}
BENCHMARK(BM_GravityPass112)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink

BENCHMARK_MAIN();

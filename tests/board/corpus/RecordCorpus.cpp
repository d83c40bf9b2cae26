// Records how the board's tile-side search answers on random boards, as the test data the
// board model must reproduce. Each board runs in the real play scene on the headless
// backend; taps go in as a player's. Not part of the test run: it is run once, by hand,
// and its output is committed beside it.
//
//   record_board_corpus SEED BOARDS > cases.txt
//
// Lines (cells row after row; '.' empty, else the picture's character; flags per cell:
// '-' none, 'L' locked, 'X' explosion mark, 'B' both):
//   board ROWS COLS CELLS FLAGS [gravity DIR]   a board as the scene has it now
//   alive 0|1                                   the dead-board verdict
//   hint none | hint R C R C                    the hint: tile searched from, partner
//   link R1 C1 R2 C2 none | link R1 C1 R2 C2 SEGMENTS R C ... (the drawn path, second tap first)
//   settle CELLS R C R C ...                    gravity settled: each tile's cell in board order
#include <algorithm>
#include <cstdio>
#include <utility>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "scenes/PlaySceneDrawing.h"
#include "tools/sim/DrawnBoardRun.h"

namespace pairlink {
namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct Rng {
    std::mt19937_64 gen;
    int Below(int n) { return static_cast<int>(gen() % static_cast<uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
};

struct Shape {
    HandleGameplay::MatrixSize preset;
    int rows, cols;
};

Shape PickShape(Rng& rng) {
    switch (rng.Below(6)) {
        case 0: return {HandleGameplay::MatrixSize::Large, 7, 16};
        case 1: return {HandleGameplay::MatrixSize::Medium, 8, 14};
        case 2: return {HandleGameplay::MatrixSize::Small, 7, 12};
        case 3: return {HandleGameplay::MatrixSize::Custom, 2 + rng.Below(9), 20 + rng.Below(5)};  // wide
        default: return {HandleGameplay::MatrixSize::Custom, 1 + rng.Below(10), 2 + rng.Below(19)};
    }
}

std::string Flags(HandleGameplay& board, const BoardGeometry& geo) {
    std::string f(static_cast<size_t>(geo.rows() * geo.columns()), '-');
    for (auto& ref : board.kuvoItems) {
        KuvoItem* k = ref.get();
        if (!k) continue;
        const Cell c = geo.CellAt(k->gameObject()->position().xy());
        if (!geo.OnBoard(c)) continue;
        const bool l = k->isLocked(), x = k->isExplosion();
        f[static_cast<size_t>(c.row * geo.columns() + c.col)] = l && x ? 'B' : l ? 'L' : x ? 'X' : '-';
    }
    return f;
}

std::string Cells(HandleGameplay& board, const BoardGeometry& geo) {
    std::string s;
    for (int id : geo.Snapshot(board)) s += id < 0 ? '.' : kAlphabet[id];
    return s;
}

void PrintBoard(std::ostream& out, HandleGameplay& board, const char* gravity) {
    const BoardGeometry geo(board);
    out << "board " << geo.rows() << " " << geo.columns() << " " << Cells(board, geo) << " " << Flags(board, geo);
    if (gravity) out << " gravity " << gravity;
    out << "\n";
}

std::string CellText(const BoardGeometry& geo, pl::Vec2 p) {
    const Cell c = geo.CellAt(p);
    return std::to_string(c.row) + " " + std::to_string(c.col);
}

bool Playing() {
    const GameManager* gm = GameManager::Instance.get();
    return gm && gm->State == GameManager::GameState::Playing;
}

void Queries(std::ostream& out, DrawnBoardRun& run, Rng& rng, int taps) {
    HandleGameplay& board = run.board();
    const bool alive = board.AnyLinkable();
    out << "alive " << (alive ? 1 : 0) << "\n";
    if (alive) {
        board.hint1 = nullptr;
        board.hint2 = nullptr;
        board.CheckHint();
        const BoardGeometry geo(board);
        if (board.hint1 && board.hint2)
            out << "hint " << CellText(geo, board.hint1->gameObject()->position().xy()) << " "
                << CellText(geo, board.hint2->gameObject()->position().xy()) << "\n";
        else
            out << "hint none\n";
    }
    for (int n = 0; n < taps && board.kuvoItems.size() >= 2; ++n) {
        const BoardGeometry geo(board);
        KuvoItem* a = nullptr;
        KuvoItem* b = nullptr;
        if (rng.Chance(40) && board.AnyLinkable()) {
            // The hint's pair, tapped either way round, so that many taps link.
            board.hint1 = nullptr;
            board.hint2 = nullptr;
            board.CheckHint();
            if (!board.hint1 || !board.hint2) return;
            out << "hint " << CellText(geo, board.hint1->gameObject()->position().xy()) << " "
                << CellText(geo, board.hint2->gameObject()->position().xy()) << "\n";
            a = board.hint1.get();
            b = board.hint2.get();
            if (rng.Chance(50)) std::swap(a, b);
        } else {
            // Two tiles of one picture, mostly; now and then any two.
            std::vector<KuvoItem*> tiles;
            for (auto& ref : board.kuvoItems)
                if (ref) tiles.push_back(ref.get());
            a = tiles[static_cast<size_t>(rng.Below(static_cast<int>(tiles.size())))];
            std::vector<KuvoItem*> same;
            for (KuvoItem* k : tiles)
                if (k != a && (k->ID == a->ID || rng.Chance(2))) same.push_back(k);
            if (same.empty()) continue;
            b = same[static_cast<size_t>(rng.Below(static_cast<int>(same.size())))];
        }
        const Cell ca = geo.CellAt(a->gameObject()->position().xy()), cb = geo.CellAt(b->gameObject()->position().xy());
        board.Points.clear();
        // Only taps that reach the board count: the first must select its tile.
        if (!Playing()) return;
        run.Tap(ca);
        if (board.startItem.get() != a) return;
        run.Tap(cb);
        if (!Playing()) return;
        out << "link " << ca.row << " " << ca.col << " " << cb.row << " " << cb.col;
        if (board.Points.empty()) {
            out << " none\n";
            continue;
        }
        out << " " << board.numberLine;
        for (pl::Vec2 p : board.Points) out << " " << CellText(geo, p);
        out << "\n";
        // Let explosions and unlocking play out, then show the board as it is now.
        run.runner().StepFrames(3);
        PrintBoard(out, board, nullptr);
    }
}

const char* kDirections[] = {"up", "down", "right", "left"};

void RecordOne(std::ostream& out, Rng& rng, uint64_t seed) {
    const Shape shape = PickShape(rng);
    const int cells = shape.rows * shape.cols;
    // Pictures: few kinds on a dense board give live boards, many kinds dead ones.
    const int kinds = 1 + rng.Below(rng.Chance(30) ? 62 : 12);
    const int emptyPercent = rng.Chance(20) ? 0 : rng.Below(80);
    std::string text;
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.cols; ++c) text += rng.Chance(emptyPercent) ? '.' : kAlphabet[rng.Below(kinds)];
        text += "\n";
    }
    (void)cells;
    const int gravity = rng.Chance(25) ? rng.Below(4) : -1;
    DrawnBoardSetup setup;
    setup.seed = seed;
    setup.adjust = [&](LevelBoard& l) {
        l.matrixSize = shape.preset;
        if (gravity >= 0) l._ArcadeGravityDirection = static_cast<HandleGameplay::ArcadeGravityDirection>(gravity);
    };
    DrawnBoardRun run(*ParseBoardDrawing(text, "corpus").drawing, setup);
    if (!run.Start()) return;
    HandleGameplay& board = run.board();
    // Locked tiles and explosion marks now and then.
    const int lockPercent = rng.Chance(30) ? 15 : 0, markPercent = rng.Chance(30) ? 10 : 0;
    for (auto& ref : board.kuvoItems)
        if (KuvoItem* k = ref.get())
            k->Init(k->spriteX, k->ID, rng.Chance(lockPercent), rng.Chance(markPercent));
    if (gravity >= 0) {
        PrintBoard(out, board, kDirections[gravity]);
        run.runner().StepSeconds(3);
        const BoardGeometry geo(board);
        if (getenv("RECORD_DEVIATION")) {
            float worst = 0;
            for (auto& ref : board.kuvoItems)
                if (KuvoItem* k = ref.get()) {
                    const pl::Vec2 p = k->gameObject()->position().xy();
                    worst = std::max(worst, pl::Vec2::Distance(p, geo.World(geo.CellAt(p))) / geo.pitch());
                }
            std::cerr << "settled off the cells by up to " << worst << " of a cell\n";
        }
        out << "settle " << Cells(board, geo);
        for (auto& ref : board.kuvoItems)
            if (KuvoItem* k = ref.get()) out << " " << CellText(geo, k->gameObject()->position().xy());
        out << "\n";
        // The settled board links as any other; no more gravity for its taps.
        board._ArcadeGravityDirection = HandleGameplay::ArcadeGravityDirection::None;
    }
    PrintBoard(out, board, nullptr);
    Queries(out, run, rng, 12);
}

}  // namespace
}  // namespace pairlink

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: record_board_corpus SEED BOARDS\n";
        return 2;
    }
    const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const int boards = std::atoi(argv[2]);
    pairlink::Rng rng{std::mt19937_64(seed)};
    for (int n = 0; n < boards; ++n) {
        std::cout << "# board " << n << " of seed " << seed << "\n";
        pairlink::RecordOne(std::cout, rng, seed * 100000 + static_cast<uint64_t>(n));
        pl::Log::Clear();
    }
    return 0;
}

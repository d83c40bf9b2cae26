// The solver from the command line and in the balance report; both use the board model
// alone, without a scene.
#include <charconv>
#include <cstdio>
#include <sstream>

#include "board/model/SolverDeal.h"
#include "platform/core/Random.h"
#include "scenes/LevelFile.h"
#include "scenes/PlayScene.h"
#include "scenes/PlaySceneDrawing.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SolveCommands.h"

namespace pairlink::sim {
namespace {

std::string CellJson(Cell c) { return "[" + std::to_string(c.row) + ", " + std::to_string(c.col) + "]"; }

// The result says whether the name is known, since an empty direction is itself the answer for
// "None". Names match by exact case, and an unknown one leaves `gravity` as it was.
bool GravityByName(const std::string& name, std::optional<Direction>& gravity) {
    static const std::pair<const char*, std::optional<Direction>> names[] = {
        {"None", std::nullopt}, {"Up", Direction::Up}, {"Down", Direction::Down}, {"Left", Direction::Left}, {"Right", Direction::Right}};
    for (const auto& [n, g] : names)
        if (name == n) {
            gravity = g;
            return true;
        }
    return false;
}

// "R:C,R:C": cells of the drawing that must hold tiles.
bool ParseCells(const std::string& text, const BoardDrawing& d, std::vector<Cell>& cells, std::ostream& err) {
    // Items are split at commas: a trailing comma adds nothing, but an empty item between two
    // commas has no colon and is refused.
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        Cell c;
        const size_t colon = item.find(':');
        const char* end = item.data() + item.size();
        // The test for a missing colon comes first because the pointer arithmetic after it needs a
        // real position. Each number must reach exactly to the colon or to the item's end, so
        // "1:2x" is refused.
        if (colon == std::string::npos ||
            std::from_chars(item.data(), item.data() + colon, c.row).ptr != item.data() + colon ||
            std::from_chars(item.data() + colon + 1, end, c.col).ptr != end) {
            err << "'" << item << "' is not a cell (ROW:COLUMN)\n";
            return false;
        }
        // Range tests come before Empty, so it is asked only about cells inside the drawing.
        if (c.row < 0 || c.row >= d.rowCount() || c.col < 0 || c.col >= d.columnCount() || d.Empty(c.row, c.col)) {
            err << d.file << ": row " << c.row << " column " << c.col << " holds no tile\n";
            return false;
        }
        cells.push_back(c);
    }
    return true;
}

// Translates the level's gravity setting into the solver's; a setting that is none of the four
// directions becomes no gravity.
std::optional<Direction> GravityOf(const LevelBoard& b) {
    switch (b._ArcadeGravityDirection) {
        case HandleGameplay::ArcadeGravityDirection::Up: return Direction::Up;
        case HandleGameplay::ArcadeGravityDirection::Down: return Direction::Down;
        case HandleGameplay::ArcadeGravityDirection::Right: return Direction::Right;
        case HandleGameplay::ArcadeGravityDirection::Left: return Direction::Left;
        default: return std::nullopt;
    }
}

// Collects from a designed level what the dealing code needs, so the report deals by the level's
// own settings.
DealRules RulesOf(const LevelBoard& b) {
    DealRules rules;
    rules.tiles = b.Tiles();
    // A level that names no picture set counts the pictures of "animals".
    rules.pictures = static_cast<int>(PictureSet(b.itemSprites.empty() ? "animals" : b.itemSprites).size());
    rules.maxTypeOfItems = b.maxTypeOfItems;
    rules.explosionMode = b.Mode == KuvoGame::GameMode::Explosion;
    // TimeChallenge has the marks as well, but explosionMode stays false there.
    rules.explosionMarks = rules.explosionMode || b.Mode == KuvoGame::GameMode::TimeChallenge;
    rules.explosionItems = b.ArcadeExplosionItems;
    rules.lockedCouples = b.ArcadeExplosionItemsLockedCouple;
    return rules;
}

// 7 of 20 gives "35 %". A whole of 0 gives "0 %" instead of a division by zero.
std::string Percent(int part, int whole) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f %%", whole ? 100.0 * part / whole : 0.0);
    return buf;
}
}  // namespace

// Loads the drawing, checks the options against it, copies it into a BoardState and solves that.
// The exit status is 0 for any verdict, so a script must read the JSON to learn whether the board
// can be cleared.
int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const char* usage = "usage: pairlink-sim solve BOARD [--gravity None|Up|Down|Left|Right] [--locked R:C,...] "
                        "[--explosion R:C,...] [--nodes N]\n";
    SimOptions opts;
    // The first argument is the board and the rest are options. The empty test must come first,
    // since begin() + 1 is not valid on an empty vector.
    if (args.empty() || !opts.Parse({args.begin() + 1, args.end()}, {"--gravity", "--locked", "--explosion", "--nodes"}, err)) {
        err << usage;
        return kBadInput;
    }
    DrawingLoad load = LoadBoardDrawing(args[0]);
    if (!load.drawing) {
        err << load.error << "\n";
        return kBadInput;
    }
    const BoardDrawing& d = *load.drawing;
    std::optional<Direction> gravity;
    if (opts.Has("--gravity") && !GravityByName(opts.Get("--gravity"), gravity)) {
        err << "--gravity: '" << opts.Get("--gravity") << "' is not one of None, Up, Down, Left, Right\n" << usage;
        return kBadInput;
    }
    std::vector<Cell> locked, marked;
    int nodes = 1'000'000;
    // ParseCells checks cells against the drawing, which is why the board is loaded before these
    // options are read.
    if ((opts.Has("--locked") && !ParseCells(opts.Get("--locked"), d, locked, err)) ||
        (opts.Has("--explosion") && !ParseCells(opts.Get("--explosion"), d, marked, err)) ||
        !opts.Int("--nodes", 1, 1'000'000'000, nodes, err)) {
        err << usage;
        return kBadInput;
    }
    BoardState board(d.rowCount(), d.columnCount());
    for (int r = 0; r < d.rowCount(); ++r)
        for (int c = 0; c < d.columnCount(); ++c) {
            if (d.Empty(r, c)) continue;
            const int id = BoardDrawing::PictureId(d.At(r, c));
            const auto has = [&](const std::vector<Cell>& list) { return std::find(list.begin(), list.end(), Cell{r, c}) != list.end(); };
            // The flags go in as locked, then marked. Both are plain bools, so swapping them would
            // still compile.
            board.AddTile({r, c}, {id, id, has(locked), has(marked)});
        }
    // --nodes sets the budget's position count; the second field is its milliseconds.
    const SolveResult result = Solve(board, gravity, SolveBudget{nodes, 0});
    out << "{\"verdict\": \"" << VerdictName(result.verdict) << "\", \"links\": [";
    for (size_t k = 0; k < result.links.size(); ++k)
        out << (k ? ", " : "") << "[" << CellJson(result.links[k].firstCell) << ", " << CellJson(result.links[k].secondCell) << "]";
    out << "], \"nodes\": " << result.nodes << "}\n";
    return 0;
}

int RunDeals(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SimOptions opts;
    int runs = 20;
    if (!opts.Parse(args, {"--runs", "--mode"}, err) || !opts.Int("--runs", 1, 10000, runs, err)) {
        err << "usage: pairlink-sim deals [--runs K] [--mode NAME]\n";
        return kBadInput;
    }
    // `modes` will hold pointers into `levels`, so both live until the last table is written.
    LevelLoad levels;
    std::vector<const ModeLevels*> modes;
    if (!LevelsToRun(opts, levels, modes, err)) return kBadInput;
    for (const ModeLevels* m : modes) {
        out << "### " << KuvoGame::ToString(m->mode) << "\n\n";
        SolvableDealTable(*m, runs, out);
    }
    return 0;
}

// Writes one row per level from `runs` rounds. Each round solves one raw deal as it was dealt,
// then runs the search for a winnable deal twice, with the full budget and with a quarter of it.
void SolvableDealTable(const ModeLevels& m, int runs, std::ostream& out) {
    const SolveBudget quarter{kDealSolveBudget.nodes / 4, kDealSolveBudget.milliseconds / 4};
    out << "Winnable deals (solver budget " << kDealSolveBudget.nodes << " positions or "
        << kDealSolveBudget.milliseconds << " ms per deal; a quarter of both for a phone at a quarter of the speed):\n\n";
    out << "| Level | Gravity | Raw deals proved solvable | Proved after the search | Budget ran out | Mean draws | Mean ms | Proved at quarter speed |\n";
    out << "|---|---|---|---|---|---|---|---|\n";
    // Indexed below by the numeric value of the level's gravity direction, so the order must
    // follow that enum; it differs from the order in GravityByName.
    static const char* names[] = {"Up", "Down", "Right", "Left", "None"};
    for (size_t i = 0; i < m.Levels.size(); ++i) {
        const LevelBoard& b = m.Levels[i];
        const DealRules rules = RulesOf(b);
        const auto size = b.Size();
        // Draws from the shared generator, so the seeding in the loop below governs every roll.
        const Dice dice = [](int bound) { return pl::Random::Range(bound); };
        int raw = 0, proved = 0, provedQuarter = 0, draws = 0;
        double ms = 0;
        for (int k = 0; k < runs; ++k) {
            // Round k uses seed k + 1, the same for every level. It is set once per round and the
            // three measurements draw from it in turn, so adding or reordering a draw changes the
            // later ones.
            pl::Random::Seed(static_cast<uint64_t>(k) + 1);
            const Deal deal = DealBoard(rules, dice);
            // The comparison adds 1 for a proved deal and 0 otherwise.
            raw += Solve(BoardOfDeal(deal.tiles, size.rows, size.columns), GravityOf(b), kDealSolveBudget).verdict == SolveVerdict::Solvable;
            SolvableSearch s;
            DealSolvable(rules, size.rows, size.columns, GravityOf(b), dice, kDealSolveBudget, &s);
            proved += s.proved;
            draws += s.draws;
            ms += s.milliseconds;
            // Reuses s, so the draws and milliseconds of the full search have to be added up
            // before this call; the quarter search gives only its proved count.
            DealSolvable(rules, size.rows, size.columns, GravityOf(b), dice, quarter, &s);
            provedQuarter += s.proved;
        }
        char mean[64];
        // The format holds a column separator, so this text fills two cells: 30 draws and 50 ms
        // over 20 runs give "1.5 | 2.5".
        std::snprintf(mean, sizeof mean, "%.1f | %.1f", static_cast<double>(draws) / runs, ms / runs);
        // The "Budget ran out" column is the remainder: each round that was not proved counts
        // there.
        out << "| " << i + 1 << " | " << names[static_cast<int>(b._ArcadeGravityDirection)] << " | " << Percent(raw, runs) << " | "
            << Percent(proved, runs) << " | " << Percent(runs - proved, runs) << " | " << mean << " | "
            << Percent(provedQuarter, runs) << " |\n";
        // Shows each level's row as soon as it is done, since a table can take long.
        out.flush();
    }
    out << "\n";
}

}  // namespace pairlink::sim

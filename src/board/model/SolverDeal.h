#pragma once
#include <optional>

#include "board/model/Deal.h"
#include "board/model/LinkSearch.h"
#include "board/model/Solver.h"

namespace pairlink {

// What the game allows the solver at the start of a level, at a swap and for a hint: about
// 30 ms on a desktop machine. The node count keeps the answer the same on every machine;
// the time limit keeps a slow phone from waiting on it.
inline constexpr SolveBudget kDealSolveBudget{4500, 30.0};

// How a search for a winnable board went.
struct SolvableSearch {
    int draws = 0;          // boards drawn (deals or mixes)
    bool proved = false;    // the board kept was proved solvable
    int64_t nodes = 0;      // solver positions over all draws
    double milliseconds = 0;
};

// Mixes a dealt list over the board's tiles (board order, as MixOverBoard does) until the
// solver proves a mix solvable under the level's gravity, within the budget for all mixes
// together; when the budget runs out, the best mix seen (solvable, else unknown with the
// fewest tiles left on its best line) is kept. `board` gives the cells; its contents are
// not changed.
std::vector<TileContent> MixSolvable(const std::vector<TileContent>& full, const BoardState& board,
                                     std::optional<Direction> gravity, const Dice& dice, const SolveBudget& budget,
                                     bool& unpaired, SolvableSearch* search = nullptr);

// A fresh board of rows x columns: the deal's pairs (by the deal's own rules), mixed by
// MixSolvable.
Deal DealSolvable(const DealRules& rules, int rows, int columns, std::optional<Direction> gravity, const Dice& dice,
                  const SolveBudget& budget, SolvableSearch* search = nullptr);

// The reshuffle that looks for a winnable mix: mixes the tiles on the board over the same
// cells until a mix is proved solvable (within the budget), else keeps the best linkable
// mix seen, and if none was linkable mixes on as the plain reshuffle does, at most
// maxAttempts mixes in all. Returns the mixes made (0 when no two tiles share a picture).
int ReshuffleSolvable(BoardState& board, std::optional<Direction> gravity, const Dice& dice, int maxAttempts,
                      const SolveBudget& budget, SolvableSearch* search = nullptr);

// The hint that keeps the board winnable: the hint search's own pair when the board stays
// solvable after it, else the first link of a line that clears the board; when the solver
// cannot tell within the budget, the hint search's pair as it stands.
std::optional<Link> SolvableHint(const BoardState& board, std::optional<Direction> gravity, const SolveBudget& budget);

// A drawn deal laid on a fresh board of rows x columns, row after row.
BoardState BoardOfDeal(const std::vector<TileContent>& tiles, int rows, int columns);

}  // namespace pairlink

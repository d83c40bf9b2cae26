#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "board/model/BoardState.h"

namespace pairlink {

// How long the solver may look before it answers "unknown". Nodes make the answer the
// same on every machine; the time limit only guards against a slow one.
struct SolveBudget {
    int64_t nodes = 20000;    // positions expanded
    double milliseconds = 0;  // wall-clock limit; 0 for none
};

enum class SolveVerdict { Solvable, Unsolvable, Unknown };
const char* VerdictName(SolveVerdict verdict);

// One link of a clearing line: two tiles (board order) and the cells they stand in when the
// player links them (gravity may have moved them since the deal).
struct SolveStep {
    int first = -1;
    int second = -1;
    Cell firstCell;
    Cell secondCell;
};

struct SolveResult {
    SolveVerdict verdict = SolveVerdict::Unknown;
    std::vector<SolveStep> links;  // when solvable: links that clear the board, in order
    int64_t nodes = 0;             // positions expanded
    double milliseconds = 0;
    int fewestLeft = 0;            // the fewest tiles any line searched left on the board
};

// Whether the board can be cleared by links alone (no swap), under the level's gravity
// (nullopt: none) with its locked tiles and explosion marks: a depth-first search over
// the links, which remembers positions already proved lost. `tryFirst` names a pair of
// tiles to try before any other at the root (the hint's own choice).
SolveResult Solve(const BoardState& board, std::optional<Direction> gravity, const SolveBudget& budget,
                  std::optional<std::pair<int, int>> tryFirst = std::nullopt);

// Whether two tiles on the board can be linked now (at most three straight segments over
// free cells and the ring): the rule the solver moves by, answered without a path.
bool Linkable(const BoardState& board, int a, int b);

}  // namespace pairlink

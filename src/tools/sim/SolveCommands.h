#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/model/Cell.h"

namespace pairlink {
struct ModeLevels;
}

namespace pairlink::sim {

// `solve BOARD [--gravity None|Up|Down|Left|Right] [--locked R:C,...] [--explosion R:C,...]
// [--nodes N]`: whether the drawn board can be cleared by links alone, the links, and the
// positions searched, as one JSON line.
int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `deals [--runs K] [--mode NAME]`: the balance report's winnable-deal tables alone, K
// deals per level (seeds 1 to K).
int RunDeals(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// For the balance report: per level of the mode, the share of raw deals the solver proves
// solvable, the share of deals proved after the game's search for a winnable one (at this
// machine's speed and at a quarter of it), and how often that search ran out of budget.
void SolvableDealTable(const ModeLevels& mode, int runs, std::ostream& out);

}  // namespace pairlink::sim

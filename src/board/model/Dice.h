#pragma once
#include <functional>

namespace pairlink {

// Where the board's rules draw their random numbers: a whole number in [0, bound) for a
// bound of at least 1. The game passes the shared generator; a solver or a test its own.
using Dice = std::function<int(int bound)>;

}  // namespace pairlink

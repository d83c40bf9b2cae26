// A board that can be won: the deal's mix and every reshuffle are drawn until the solver
// proves the board can be cleared by links alone, and the hint avoids a pair that would
// lose it. The solver gets about 30 ms each time; past that the best board seen is used.
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "board/model/SolverDeal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace pairlink {
namespace {
Dice Shared() {
    return [](int bound) { return pl::Random::Range(bound); };
}

void LogSearch(const std::string& what, const SolvableSearch& s) {
    if (s.proved)
        pl::Log::Info(what + " proved winnable after " + std::to_string(s.draws) + " draws");
    else
        pl::Log::Info(what + ": no draw proved winnable within the solver's budget (" + std::to_string(s.draws) +
                      " draws); the best one is kept");
}
}  // namespace

std::optional<Direction> HandleGameplay::Pull() const {
    switch (_ArcadeGravityDirection) {
        case ArcadeGravityDirection::Up: return Direction::Up;
        case ArcadeGravityDirection::Down: return Direction::Down;
        case ArcadeGravityDirection::Right: return Direction::Right;
        case ArcadeGravityDirection::Left: return Direction::Left;
        default: return std::nullopt;
    }
}

std::vector<TileContent> HandleGameplay::MixWinnable(const std::vector<TileContent>& full, bool& unpaired) {
    SolvableSearch search;
    std::vector<TileContent> mixed = MixSolvable(full, model, Pull(), Shared(), kDealSolveBudget, unpaired, &search);
    LogSearch("Deal", search);
    return mixed;
}

int HandleGameplay::ReshuffleWinnable() {
    SolvableSearch search;
    const int mixes = ReshuffleSolvable(model, Pull(), Shared(), kMaxSwapAttempts, kDealSolveBudget, &search);
    LogSearch("Reshuffle", search);
    return mixes;
}

bool HandleGameplay::MarkWinnableHint() {
    const std::optional<Link> plain = FindHint(model);
    if (!plain) return false;
    const std::optional<Link> hint = SolvableHint(model, Pull(), kDealSolveBudget);
    if (!hint || (hint->from == plain->from && hint->to == plain->to)) return false;
    KuvoItem* a = TileOf(hint->from);
    KuvoItem* b = TileOf(hint->to);
    if (!a || !b) return false;
    pl::Log::Info(a->gameObject()->name);
    a->SetHint();
    b->SetHint();
    hint1 = a;
    hint2 = b;
    return true;
}

}  // namespace pairlink

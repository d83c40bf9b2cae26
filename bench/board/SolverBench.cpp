// The solver on full Large boards (16 x 7, 30 of 40 pictures) of each gravity, with the
// budget the game gives a deal: time to a verdict (median and 99th percentile over the
// boards), positions searched per second, and the share of boards left unknown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "board/model/SolverDeal.h"

namespace pairlink {
namespace {

// The state sits behind a shared pointer, so copies of the returned dice draw from one common
// sequence instead of each replaying it. The bound must be above zero, as the roll is a remainder
// by it.
Dice SeededDice(uint64_t seed) {
    auto state = std::make_shared<uint64_t>(seed * 0x9E3779B97F4A7C15ull + 1);
    return [state](int bound) {
        // Only the counter is stored, growing by a fixed step with wrap-around; the lines below
        // scramble the copy x and leave the counter alone.
        uint64_t x = (*state += 0x9E3779B97F4A7C15ull);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        x ^= x >> 31;
        return static_cast<int>(x % static_cast<uint64_t>(bound));
    };
}

BoardState LargeDeal(uint64_t seed) {
    DealRules rules;
    rules.tiles = 16 * 7;
    rules.pictures = 40;
    return BoardOfDeal(DealBoard(rules, SeededDice(seed)).tiles, 7, 16);
}

// Seeds start again at 1 in each run, so all the gravities get deals rolled from the same seeds: 1
// to 200 with the game's budget, 1 to 20 in the deep runs.
void Verdicts(benchmark::State& state, std::optional<Direction> gravity, SolveBudget budget) {
    std::vector<double> ms;
    int64_t nodes = 0, unknown = 0, unsolvable = 0;
    double total = 0;
    uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const BoardState board = LargeDeal(++seed);
        state.ResumeTiming();
        // Each solve is also timed by hand, because the percentiles need the single times and not
        // a mean over the run.
        const auto t0 = std::chrono::steady_clock::now();
        const SolveResult r = Solve(board, gravity, budget);
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(r.verdict);
        ms.push_back(took);
        total += took;
        nodes += r.nodes;
        unknown += r.verdict == SolveVerdict::Unknown;
        unsolvable += r.verdict == SolveVerdict::Unsolvable;
    }
    std::sort(ms.begin(), ms.end());
    // Takes the sorted time at index q × size, rounded down and held to the last. With 200 boards
    // the median is index 100 and the 99th percentile index 198; with 20 boards 0.99 gives index
    // 19, the slowest. The list must not be empty, or size() - 1 wraps round.
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    // The total is in milliseconds: 50000 nodes in 250 ms make 200000 per second.
    state.counters["nodes_per_s"] = static_cast<double>(nodes) / (total / 1000.0);
    state.counters["unknown_share"] = static_cast<double>(unknown) / static_cast<double>(ms.size());
    state.counters["unsolvable_share"] = static_cast<double>(unsolvable) / static_cast<double>(ms.size());
}

void RegisterAll() {
    const std::pair<const char*, std::optional<Direction>> pulls[] = {
        {"None", std::nullopt}, {"Up", Direction::Up}, {"Down", Direction::Down}, {"Left", Direction::Left}, {"Right", Direction::Right}};
    for (const auto& [name, pull] : pulls) {
        // The benchmarks run after this function has returned and its table is gone, so the
        // closure holds its own copy.
        const auto g = pull;
        benchmark::RegisterBenchmark((std::string("Solver/LargeDeal/") + name).c_str(),
                                     [g](benchmark::State& s) { Verdicts(s, g, kDealSolveBudget); })
            ->Iterations(200)
            ->Unit(benchmark::kMillisecond);
    }
    // A deeper look at the hard pulls: what a hundred times the game's budget proves.
    for (const auto& [name, pull] : pulls) {
        const auto g = pull;
        benchmark::RegisterBenchmark((std::string("Solver/LargeDealDeep/") + name).c_str(),
                                     [g](benchmark::State& s) { Verdicts(s, g, SolveBudget{600000, 0}); })
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace pairlink

int main(int argc, char** argv) {
    pairlink::RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

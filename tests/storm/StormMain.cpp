// pairlink-storm: random play of the whole game for as long as asked.
//   pairlink-storm [--actions N] [--seed N] [--trace-from N] [--stop]
// Prints the seed and the action of every broken rule, with the command that replays it,
// and the run's figures; exits with 1 when a rule was broken.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "Storm.h"
#include "platform/core/Random.h"

namespace {
bool Whole(std::string_view text, long long& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && out >= 0;
}
int Usage() {
    std::fprintf(stderr, "usage: pairlink-storm [--actions N] [--seed N] [--trace-from N] [--stop]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    pairlink::Storm::Options options;
    options.actions = 100000;
    options.seed = 0;
    options.progressEvery = 1000;
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        long long v = 0;
        if (a == "--stop") options.stopAtFirstViolation = true;
        else if (i + 1 < argc && (a == "--actions" || a == "--seed" || a == "--trace-from") && Whole(argv[i + 1], v)) {
            ++i;
            if (a == "--actions") options.actions = static_cast<long>(v);
            if (a == "--seed") options.seed = static_cast<uint64_t>(v), seeded = true;
            if (a == "--trace-from") options.traceFrom = static_cast<long>(v);
        } else {
            return Usage();
        }
    }
    if (!seeded) {
        pl::Random::SeedFromEntropy();
        options.seed = static_cast<uint64_t>(pl::Random::Range(0, 1 << 30));
    }
    std::printf("storm seed %llu, %ld actions\n", static_cast<unsigned long long>(options.seed), options.actions);
    std::fflush(stdout);
    pairlink::Storm storm(options);
    const pairlink::Storm::Figures figures = storm.Run();
    std::printf("storm seed %llu: %s\n", static_cast<unsigned long long>(options.seed),
                pairlink::Storm::Summary(figures).c_str());
    for (const auto& v : figures.violations)
        std::printf("  violation at action #%ld (%s): %s\n", v.action, v.actionText.c_str(), v.rule.c_str());
    return figures.violations.empty() ? 0 : 1;
}

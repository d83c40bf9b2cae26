// A short storm of random play per seed: every rule holds after every frame.
#include <gtest/gtest.h>

#include "Storm.h"

namespace pairlink {
namespace {

class StormSeed : public ::testing::TestWithParam<uint64_t> {};

TEST_P(StormSeed, EveryRuleHoldsAfterEveryFrame) {
    Storm::Options options;
    options.seed = GetParam();
    options.actions = 400;
    Storm storm(options);
    const Storm::Figures f = storm.Run();
    std::printf("%s\n", Storm::Summary(f).c_str());
    for (const auto& v : f.violations)
        ADD_FAILURE() << "action #" << v.action << " (" << v.actionText << "): " << v.rule
                      << "\n  replay: ./run storm --seed " << options.seed << " --actions " << v.action;
    EXPECT_EQ(f.actions, options.actions);
    EXPECT_GT(f.judgedTaps, 0);
    EXPECT_GT(f.attempts, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StormSeed, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace pairlink

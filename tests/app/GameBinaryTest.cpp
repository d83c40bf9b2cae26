// The pairlink program itself, started as a player (or CI) starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChildProcess.h"

namespace pairlink::test {
namespace {

TEST(GameBinary, WithoutADisplayItSaysSoInOneLineAndNamesTheAlternatives) {
    ChildResult r = RunChild({PAIRLINK_GAME_BINARY}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_FALSE(r.output.empty());
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("xvfb-run -a pairlink"), std::string::npos) << r.output;
}

TEST(GameBinary, RefusesABrokenScriptOrArgumentBeforeOpeningAWindow) {
    const std::string script = std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/broken_script.txt";
    std::ofstream(script) << "at 1 tap PlayButton\nat two quit\n";
    struct Case { std::vector<std::string> args; std::string says; };
    const Case cases[] = {
        {{"--script", script}, "line 2: expected"},
        {{"--script", "/nonexistent/s.txt"}, "cannot read /nonexistent/s.txt"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes"},
        {{"--size", "10x10"}, "--size takes"},
        {{"--seed", "-3"}, "--seed takes"},
        {{"--frobnicate"}, "unknown argument --frobnicate"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{PAIRLINK_GAME_BINARY};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ChildResult r = RunChild(argv, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

}  // namespace
}  // namespace pairlink::test

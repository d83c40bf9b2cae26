// The pairlink program itself, started as a player (or CI) starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChildProcess.h"

namespace pairlink::test {
namespace {

TEST(GameBinary, WithoutADisplayItSaysSoInOneLineAndNamesTheAlternatives) {
    // Empty values remove both variables, so neither X11 nor Wayland is named to the child even
    // when the tests run on a desktop.
    ChildResult r = RunChild({PAIRLINK_GAME_BINARY}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(r.exitCode, 1);
    // Needed before the next check: on empty output size() - 1 wraps round to npos, which is also
    // what find returns, and the comparison would pass.
    ASSERT_FALSE(r.output.empty());
    // The first newline is also the last character, which means exactly one line.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("xvfb-run -a pairlink"), std::string::npos) << r.output;
}

TEST(GameBinary, RefusesABrokenScriptOrArgumentBeforeOpeningAWindow) {
    const std::string script = std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/broken_script.txt";
    std::ofstream(script) << "at 1 tap PlayButton\nat two quit\n";
    // args[0] is the option under test and labels a failure; says is a part of the message the
    // output must contain.
    struct Case { std::vector<std::string> args; std::string says; };
    const Case cases[] = {
        {{"--script", script}, "line 2: expected"},
        {{"--script", "/nonexistent/s.txt"}, "cannot read /nonexistent/s.txt"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes"},
        {{"--fixed-dt", "nan"}, "--fixed-dt takes"},
        {{"--fixed-dt", "inf"}, "--fixed-dt takes"},
        {{"--fixed-dt", "1e-30"}, "--fixed-dt takes"},
        {{"--fixed-dt", "0.5abc"}, "--fixed-dt takes"},
        {{"--script", PAIRLINK_TEST_OUTPUT_DIR}, "is a folder, not a script"},
        {{"--size", "10x10"}, "--size takes"},
        {{"--seed", "-3"}, "--seed takes"},
        {{"--frobnicate"}, "unknown argument --frobnicate"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{PAIRLINK_GAME_BINARY};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // With no display, a run that got as far as the window would end with exit code 1, as in
        // the test above. Exit code 2 therefore shows that the arguments were refused first.
        ChildResult r = RunChild(argv, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        if (c.args[0] == "--fixed-dt") {
            EXPECT_NE(r.output.find("usage: pairlink"), std::string::npos) << r.output;
        }
    }
}

// A level file the game cannot use stops it at the start with the checker's message.
TEST(GameBinary, ALevelFileThatIsAFolderIsNamedNotThrown) {
    const std::filesystem::path dir = std::filesystem::path(PAIRLINK_TEST_OUTPUT_DIR) / "levels_folder";
    std::filesystem::remove_all(dir);
    // Creates a folder under a level file's name, so the path exists but cannot be read as a file.
    std::filesystem::create_directories(dir / "NoMistake.json");
    ChildResult r = RunChild({PAIRLINK_GAME_BINARY}, {{"PAIRLINK_LEVELS", dir.string()}, {"DISPLAY", ""}});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("NoMistake.json: mode NoMistake: is a folder, not a level file"), std::string::npos)
        << r.output;
    // The C++ runtime prints "terminate called" when an exception is not caught, so this word
    // would mean the error escaped instead of being reported.
    EXPECT_EQ(r.output.find("terminate"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

TEST(GameBinary, HelpListsTheOptionsAndScriptStepsAndVersionPrintsTheVersion) {
    // Each text in says is looked for on its own, so the help may change its order and layout
    // without failing the test.
    struct Case { std::vector<std::string> argv; std::vector<std::string> says; };
    const std::string version = PAIRLINK_VERSION;
    const Case cases[] = {
        {{PAIRLINK_GAME_BINARY, "--help"},
         {"--size WxH", "--no-audio", "--seed N", "--script FILE", "--fixed-dt SECONDS", "--verbose", "--version",
          "tap NAME", "tapcell ROW COLUMN", "row, then column, counted from 0 at the top left", "tapworld X Y",
          "key KEY", "screenshot FILE", "quit", "pairlink.log", "prefs.sqlite"}},
        {{PAIRLINK_GAME_BINARY, "--version"}, {"pairlink " + version + "\n"}},
        {{PAIRLINK_SIM_BINARY, "--help"},
         {"pairlink-sim link BOARD R1 C1 R2 C2", "pairlink-sim alive BOARD", "pairlink-sim play", "pairlink-sim balance",
          "counted from 0 at the top left"}},
        {{PAIRLINK_SIM_BINARY, "--version"}, {"pairlink-sim " + version + "\n"}},
    };
    for (const Case& c : cases) {
        // Help and version have to work without a display too, so both programs run with none.
        ChildResult r = RunChild(c.argv, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(r.exitCode, 0) << c.argv[0] << " " << c.argv[1];
        for (const std::string& s : c.says) EXPECT_NE(r.output.find(s), std::string::npos) << s << " in\n" << r.output;
    }
}

}  // namespace
}  // namespace pairlink::test

// The pairlink program in scripted mode under a real display: it plays the script, writes
// its screenshots and says by its exit code whether every step could act.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "ChildProcess.h"
#include "ScreenshotImage.h"
#include "WindowFixture.h"

namespace pairlink::test {
namespace {

std::string StateDir(const std::string& name) { return std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/" + name + "-state"; }

std::string ReadLog(const std::string& name) {
    std::ifstream in(StateDir(name) + "/pairlink/pairlink.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game on a script, with a store and log folder of its own (never the player's); `extra`
// replaces --no-audio when given, `env` adds to the environment.
ChildResult RunScript(const std::string& name, const std::string& text, std::vector<std::string> extra = {"--no-audio"},
                      std::map<std::string, std::string> env = {}) {
    const std::string path = std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/" + name + ".txt";
    std::ofstream(path) << text;
    std::vector<std::string> argv = {PAIRLINK_GAME_BINARY, "--script", path, "--fixed-dt", "0.0333", "--seed", "3"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    env["PAIRLINK_PREFS"] = std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/" + name + ".sqlite";
    env["XDG_STATE_HOME"] = StateDir(name);
    return RunChild(argv, env);
}

TEST(GameBinaryWindow, PlaysAScriptAndWritesItsScreenshots) {
    const std::string home = ScreenshotDir() + "/binary_home.png", classic = ScreenshotDir() + "/binary_classic.png";
    std::filesystem::remove(home);
    std::filesystem::remove(classic);
    ChildResult r = RunScript("binary_script", "at 0.8 screenshot " + home + "\nat 0.9 tap ClassicButton\nat 1.6 screenshot " + classic +
                                                   "\nat 1.7 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ScreenshotImage a = ScreenshotImage::Load(home), b = ScreenshotImage::Load(classic);
    ASSERT_EQ(a.width, 1280);
    ASSERT_EQ(a.height, 720);
    EXPECT_GT(a.Spread(), 10);
    // The Classic menu opened over the home screen.
    double changed = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) changed += std::abs(a.rgb[i] - b.rgb[i]);
    EXPECT_GT(changed / static_cast<double>(a.rgb.size()), 5);
}

TEST(GameBinaryWindow, AStepThatCannotActFailsTheRun) {
    ChildResult r = RunScript("binary_failing", "at 0.2 tap NoSuchButton\nat 0.3 quit\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("Script line 1: no active object named NoSuchButton"), std::string::npos) << r.output;
}

TEST(GameBinaryWindow, OnlyTheFirstErrorReachesTheTerminalWithTheLogsPath) {
    ChildResult r = RunScript("binary_two_failures", "at 0.2 tap NoSuchButton\nat 0.25 tap NorThisOne\nat 0.3 quit\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "pairlink: Script line 1: no active object named NoSuchButton (the game's log: " +
                            StateDir("binary_two_failures") + "/pairlink/pairlink.log)\n");
    const std::string log = ReadLog("binary_two_failures");
    EXPECT_NE(log.find("[error] Script line 2: no active object named NorThisOne"), std::string::npos) << log;
}

// Whatever the sound library makes of the machine (a card, none, ALSA's page of complaints),
// the terminal shows at most the game's one line about it; --verbose shows the log as well.
TEST(GameBinaryWindow, TheTerminalStaysQuietWithOrWithoutASoundDevice) {
    const std::string script = "at 0.3 screenshot " + std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/quiet.png\nat 0.4 quit\n";
    const std::string noDevice = "pairlink: no sound device; playing without sound\n";

    ChildResult alsa = RunScript("binary_alsa", script, {}, {{"ALSOFT_DRIVERS", "alsa"}});
    EXPECT_EQ(alsa.exitCode, 0) << alsa.output;
    EXPECT_TRUE(alsa.output.empty() || alsa.output == noDevice) << alsa.output;
    EXPECT_NE(ReadLog("binary_alsa").find("[info] Screenshot"), std::string::npos);

    ChildResult none = RunScript("binary_no_driver", script, {}, {{"ALSOFT_DRIVERS", "no_such_driver"}, {"ALSOFT_CONF", "/dev/null"}});
    EXPECT_EQ(none.exitCode, 0) << none.output;
    EXPECT_EQ(none.output, noDevice);

    // OpenAL's wave writer stands in for a sound card.
    const std::string conf = std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/quiet-wave.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << PAIRLINK_TEST_OUTPUT_DIR << "/quiet.wav\n";
    ChildResult wave = RunScript("binary_wave", script, {}, {{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", conf}});
    EXPECT_EQ(wave.exitCode, 0) << wave.output;
    EXPECT_EQ(wave.output, "");

    ChildResult verbose = RunScript("binary_verbose", script, {"--verbose"}, {{"ALSOFT_DRIVERS", "no_such_driver"}, {"ALSOFT_CONF", "/dev/null"}});
    EXPECT_EQ(verbose.exitCode, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("[info] Screenshot"), std::string::npos) << verbose.output;
    EXPECT_NE(verbose.output.find("[info] No audio device: the game runs without sound"), std::string::npos) << verbose.output;
}

}  // namespace
}  // namespace pairlink::test

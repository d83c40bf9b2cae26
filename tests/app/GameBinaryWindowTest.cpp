// The pairlink program in scripted mode under a real display: it plays the script, writes
// its screenshots and says by its exit code whether every step could act.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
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

// A screenshot the disk does not take fails the run instead of passing for written.
TEST(GameBinaryWindow, AScreenshotThatCannotBeWrittenFailsTheRun) {
    ChildResult r = RunScript("binary_full_disk", "at 0.2 screenshot /dev/full\nat 0.3 quit\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("Screenshot /dev/full cannot be written: No space left on device"), std::string::npos)
        << r.output;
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

// The home screen's links, end to end: a real address reaches the browser opener found on
// PATH as one argument; a placeholder from the settings file is refused with its log line.
TEST(GameBinaryWindow, TheHomeScreensLinksOpenInTheBrowserAndPlaceholdersAreRefused) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(PAIRLINK_TEST_OUTPUT_DIR) / "links";
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    fs::copy(PAIRLINK_ASSET_DIR, dir / "data", fs::copy_options::recursive);
    std::string settings;
    {
        std::ifstream in(dir / "data/settings.json");
        std::stringstream text;
        text << in.rdbuf();
        settings = text.str();
    }
    const std::string placeholder = "\"your facebook link\"";
    ASSERT_NE(settings.find(placeholder), std::string::npos);
    settings.replace(settings.find(placeholder), placeholder.size(), "\"https://example.org/pairlink?a=1&b=2\"");
    std::ofstream(dir / "data/settings.json", std::ios::trunc) << settings;
    const fs::path record = dir / "opened.txt";
    std::ofstream(dir / "bin/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> \"" << record.string() << "\"\n";
    fs::permissions(dir / "bin/xdg-open", fs::perms::owner_all);

    const std::string path = (dir / "bin").string() + ":" + std::getenv("PATH");
    ChildResult r = RunScript("binary_links", "at 0.8 tap FacebookButton\nat 1.0 tap TwitterButton\nat 2 quit\n",
                              {"--no-audio"}, {{"PAIRLINK_DATA_DIR", (dir / "data").string()}, {"PATH", path}});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The opener runs beside the game and may finish after it.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream opened;
    opened << in.rdbuf();
    EXPECT_EQ(opened.str(), "1\nhttps://example.org/pairlink?a=1&b=2\n");
    const std::string refused =
        "Refused to open address 'your twitter link': only http and https addresses are opened";
    EXPECT_NE(r.output.find("pairlink: " + refused + " (the game's log: "), std::string::npos) << r.output;
    EXPECT_NE(ReadLog("binary_links").find("[error] " + refused), std::string::npos);
}

// A still home screen is drawn once and then left alone: the game keeps stepping its frames
// but hands the window no new picture until something on the screen changes.
TEST(GameBinaryWindow, AStillHomeScreenIsDrawnOnceAndThenLeftAlone) {
    RunChild({"/usr/bin/timeout", "-s", "TERM", "3", PAIRLINK_GAME_BINARY, "--no-audio", "--seed", "3"},
             {{"PAIRLINK_PREFS", std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/still-home.sqlite"},
              {"XDG_STATE_HOME", StateDir("still-home")}});
    const std::string log = ReadLog("still-home");
    const size_t at = log.find(" frames in ");
    ASSERT_NE(at, std::string::npos) << log;
    const size_t lineStart = log.rfind(']', at);
    const long frames = std::stol(log.substr(lineStart + 1, at - lineStart - 1));
    const size_t of = log.find("), ", at);
    ASSERT_NE(of, std::string::npos) << log;
    const long drawn = std::stol(log.substr(of + 3));
    EXPECT_GE(frames, 30) << log;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3) << "the home screen does not move, yet it was drawn again";
}

}  // namespace
}  // namespace pairlink::test

// The pairlink program in scripted mode under a real display: it plays the script, writes
// its screenshots and says by its exit code whether every step could act.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChildProcess.h"
#include "ScreenshotImage.h"
#include "WindowFixture.h"

namespace pairlink::test {
namespace {

ChildResult RunScript(const std::string& name, const std::string& text) {
    const std::string path = std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/" + name + ".txt";
    std::ofstream(path) << text;
    // A store of its own, never the player's.
    return RunChild({PAIRLINK_GAME_BINARY, "--script", path, "--fixed-dt", "0.0333", "--no-audio", "--seed", "3"},
                    {{"PAIRLINK_PREFS", std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/" + name + ".sqlite"}});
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

// A still home screen is drawn once and then left alone: the game keeps stepping its frames
// but hands the window no new picture until something on the screen changes.
TEST(GameBinaryWindow, AStillHomeScreenIsDrawnOnceAndThenLeftAlone) {
    const ChildResult r = RunChild({"/usr/bin/timeout", "-s", "TERM", "3", PAIRLINK_GAME_BINARY, "--no-audio", "--seed", "3"},
                                   {{"PAIRLINK_PREFS", std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/still-home.sqlite"}});
    long frames = 0, drawn = -1;
    const size_t at = r.output.find(" frames in ");
    ASSERT_NE(at, std::string::npos) << r.output;
    const size_t lineStart = r.output.rfind(']', at);
    frames = std::stol(r.output.substr(lineStart + 1, at - lineStart - 1));
    const size_t of = r.output.find("), ", at);
    ASSERT_NE(of, std::string::npos) << r.output;
    drawn = std::stol(r.output.substr(of + 3));
    EXPECT_GE(frames, 30) << r.output;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3) << "the home screen does not move, yet it was drawn again";
}

}  // namespace
}  // namespace pairlink::test

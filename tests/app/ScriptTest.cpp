// Scripts: what they say, and what playing them does to the game, on the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <string>

#include "platform/backend/shared/Script.h"
#include "platform/backend/shared/ScriptPlayer.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace pairlink::test {
namespace {
using pl::Script;
using pl::ScriptAction;

TEST(Script, ReadsEveryActionInTimeOrder) {
    std::string error;
    auto s = Script::Parse(
        "# home, then a tile\n"
        "at 2.0 tap PlayButton\n"
        "\n"
        "at 6 quit\n"
        "at 3.5 tapcell 2 5\n"
        "at 3.5 tapworld -1.5 2.25\n"
        "  at 4 key Space\n"
        "at 5 screenshot out/home.png\n",
        &error);
    ASSERT_TRUE(s) << error;
    // The checks below index the list directly, so a wrong count has to end the test here.
    ASSERT_EQ(s->actions.size(), 6u);
    using K = ScriptAction::Kind;
    const K kinds[] = {K::Tap, K::TapCell, K::TapWorld, K::Key, K::Screenshot, K::Quit};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(s->actions[i].kind, kinds[i]) << i;
    EXPECT_EQ(s->actions[0].name, "PlayButton");
    EXPECT_EQ(s->actions[1].row, 2);
    EXPECT_EQ(s->actions[1].column, 5);
    EXPECT_EQ(s->actions[2].world, (pl::Vec2{-1.5f, 2.25f}));
    EXPECT_EQ(s->actions[3].key, pl::Key::Space);
    EXPECT_EQ(s->actions[4].name, "out/home.png");
    EXPECT_DOUBLE_EQ(s->actions[5].at, 6);
    // Line numbers belong to the source text and survive the sorting; the comment and the blank
    // line are counted as well.
    EXPECT_EQ(s->actions[5].line, 4);
}

// Each text must yield no script and exactly the given message. The cases cover the time, the
// action's name, the number of its arguments and their values, and one has its mistake on the
// second line to show that lines are counted.
TEST(Script, RefusesWhatIsNotAnActionNamingTheLine) {
    struct Case { const char* text; const char* error; };
    const Case cases[] = {
        {"tap PlayButton", "line 1: expected \"at SECONDS ACTION ...\""},
        {"at soon tap X", "line 1: expected \"at SECONDS ACTION ...\""},
        {"at -1 quit", "line 1: expected \"at SECONDS ACTION ...\""},
        {"at 1 quit\nat 2 jump", "line 2: unknown action \"jump\" or wrong number of arguments"},
        {"at 1 tap", "line 1: unknown action \"tap\" or wrong number of arguments"},
        {"at 1 tapcell two 5", "line 1: tapcell takes a row and a column"},
        {"at 1 tapworld 1 y", "line 1: tapworld takes two world coordinates"},
        {"at 1 key F13", "line 1: unknown key F13"},
        {"at 1 quit now", "line 1: unknown action \"quit\" or wrong number of arguments"},
        // Times that would never come, or are not numbers at all.
        {"at nan quit", "line 1: expected \"at SECONDS ACTION ...\""},
        {"at inf quit", "line 1: expected \"at SECONDS ACTION ...\""},
        {"at 2abc quit", "line 1: expected \"at SECONDS ACTION ...\""},
        {"at 1e308 quit", "line 1: a step at 1e308 s is later than a day of script time"},
        {"at 1 tapworld nan 0", "line 1: tapworld takes two world coordinates"},
        {"at 1 tapworld 1e300 0", "line 1: tapworld takes two world coordinates"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    // An unreadable file is reported by its path alone, with no line number, because no line was
    // parsed.
    EXPECT_FALSE(Script::Load("/nonexistent/script.txt", &error));
    EXPECT_EQ(error, "cannot read /nonexistent/script.txt");
}

// What is not a script file, or a script whose screenshots have nowhere to go, is refused
// when it is loaded, before the run.
TEST(Script, LoadRefusesFoldersDevicesAndMissingScreenshotFolders) {
    const std::string dir = std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/script_load";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/s.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Load reads it.
    std::ofstream(file) << "at 1 screenshot " << dir << "/no-such-folder/x.png\n";
    struct Case { std::string path, error; };
    const Case cases[] = {
        {dir, dir + " is a folder, not a script"},
        {"/dev/zero", "/dev/zero is not a regular file (a device, a pipe or a socket), so it is not read"},
        {file, file + ", line 1: the screenshot's folder " + dir + "/no-such-folder does not exist"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::Load(c.path, &error)) << c.path;
        EXPECT_EQ(error, c.error);
    }
    // Opening the stream again replaces the earlier script. Now the first screenshot goes to a
    // folder that exists and the second is a bare file name without any folder; both must be
    // accepted.
    std::ofstream(file) << "at 1 screenshot " << dir << "/x.png\nat 2 screenshot plain.png\n";
    EXPECT_TRUE(Script::Load(file));
}

// A canvas with one button that counts its clicks.
struct Player : ::testing::Test {
    pl::HeadlessRunner runner;
    // The button's listener increments this through the captured fixture, so it counts clicks
    // whether a tap came by name, by world point or by cell.
    int clicks = 0;
    void SetUp() override {
        runner.engine().AddScene("s", [this](pl::Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<pl::Camera>();
            auto* c = s.CreateObject("Canvas");
            c->AddComponent<pl::Canvas>();
            c->SetLocalScale({0.01f, 0.01f, 1});
            auto* b = s.CreateObject("PlayButton", c);
            // With the canvas scale of 0.01 the button's centre is at (3, -2) in the world, the
            // point used by the tapworld step and by the cell locator below.
            b->SetLocalPosition({300, -200});
            b->AddComponent<pl::Image>()->size = {200, 100};
            b->AddComponent<pl::Button>()->AddListener([this] { ++clicks; });
        });
        runner.Load("s");
    }
    // The locator is static and would otherwise stay installed for the next test.
    void TearDown() override { pl::ScriptPlayer::SetCellLocator({}); }

    // Plays frames the way the desktop runner does: input, tick, then the after-frame steps.
    std::vector<std::string> Play(pl::ScriptPlayer& player, int frames, double& now) {
        std::vector<std::string> shots;
        for (int i = 0; i < frames && !player.quit(); ++i) {
            // Input is set before the step so that the game sees it in this same frame, and
            // AfterFrame gets the same time, before the clock moves on.
            player.BeforeFrame(now);
            runner.Step();
            for (auto& s : player.AfterFrame(now)) shots.push_back(s);
            now += runner.frameTime;
        }
        return shots;
    }
};

// A step runs on the first frame whose time has reached it. Frame 3 is at 0.100 s and frame 4 at
// 0.133 s, so the tap at 0.11 falls on frame 4.
TEST_F(Player, TapsKeysScreenshotsAndQuitHappenOnTheirFrames) {
    // Times between frames (every 1/30 s), so each step falls on a known frame.
    auto script = Script::Parse(
        "at 0.11 tap PlayButton\n"     // frame 4
        "at 0.21 tapworld 3 -2\n"      // frame 7: the button's centre
        "at 0.31 key H\n"              // frame 10
        "at 0.31 screenshot a.png\n"
        "at 0.51 screenshot b.png\n"   // frame 16
        "at 0.61 quit\n"               // frame 19
        "at 0.9 tap PlayButton\n");
    ASSERT_TRUE(script);
    pl::ScriptPlayer player(*script);
    double now = 0;
    // Plays frames 0 to 3, the last of them at 0.1 s, so nothing is due yet.
    auto shots = Play(player, 4, now);
    EXPECT_EQ(clicks, 0);
    // Frame 4 alone is enough for the whole click.
    shots = Play(player, 1, now);
    EXPECT_EQ(clicks, 1);
    // Plays frames 5 to 10: the world tap comes on frame 7, the key and the first screenshot on
    // frame 10.
    shots = Play(player, 6, now);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
    // The key is held for exactly one frame.
    EXPECT_TRUE(pl::Input::GetKey(pl::Key::H));
    // Frame 11 releases the key.
    Play(player, 1, now);
    EXPECT_FALSE(pl::Input::GetKey(pl::Key::H));
    // Of the 100 frames allowed only 12 to 19 are played, because quit ends the loop.
    shots = Play(player, 100, now);
    EXPECT_EQ(shots, (std::vector<std::string>{"b.png"}));
    EXPECT_TRUE(player.quit());
    // The clock still advances after the frame that quits, so frames 0 to 19 leave it at 20 / 30
    // s.
    EXPECT_NEAR(now, 20.0 / 30, 1e-6);
    EXPECT_EQ(clicks, 2);  // the tap after quit never happens
    EXPECT_EQ(player.failures(), 0);
}

// A step that finds no target does not stop the script: both steps are tried, and each adds one
// failure and a log entry with its line number.
TEST_F(Player, StepsThatCannotActAreLoggedAndCounted) {
    auto script = Script::Parse("at 0 tap NoSuchButton\nat 0 tapcell 1 1\n");
    ASSERT_TRUE(script);
    pl::ScriptPlayer player(*script);
    double now = 0;
    Play(player, 2, now);
    EXPECT_EQ(player.failures(), 2);
    EXPECT_TRUE(pl::Log::Contains("Script line 1: no active object named NoSuchButton"));
    EXPECT_TRUE(pl::Log::Contains("Script line 2: no board cell 1 1"));
    // With the board's geometry installed, a cell is tapped at its centre.
    pl::ScriptPlayer::SetCellLocator([](int row, int col) -> std::optional<pl::Vec2> {
        // Only cell (4, 7) exists for this locator, and it lies on the button's centre, so a click
        // proves that the row and column arrived in the right order.
        if (row == 4 && col == 7) return pl::Vec2{3, -2};
        return std::nullopt;
    });
    auto cells = Script::Parse("at 0 tapcell 4 7\n");
    pl::ScriptPlayer cellPlayer(*cells);
    // The assignment resets the clock and passes the same variable by reference, so the new script
    // starts at 0 s.
    Play(cellPlayer, 1, now = 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cellPlayer.failures(), 0);
}

}  // namespace
}  // namespace pairlink::test

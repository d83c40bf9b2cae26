// The game as a player gets it from a package: installed into a prefix of its own, started
// from an unrelated folder, with nothing of the source or build tree to lean on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "ScreenshotImage.h"

namespace pairlink::test {
namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class InstalledGame : public testing::Test {
protected:
    static inline fs::path root;  // the temporary "machine": usr/, home folders, a working folder

    static void SetUpTestSuite() {
        char name[] = "/tmp/pairlink-installed-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root = name;
        ChildResult r = RunChild({PAIRLINK_CMAKE, "--install", PAIRLINK_BUILD_DIR, "--prefix", (root / "usr").string()});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        fs::create_directories(root / "elsewhere");
    }
    static void TearDownTestSuite() { fs::remove_all(root); }

    fs::path Game() const { return root / "usr" / PAIRLINK_INSTALL_BINDIR / "pairlink"; }
    // Runs the installed game on a script from the working folder, as a player with empty
    // home folders would, and nothing pointing it at its data.
    ChildResult Play(const std::string& script, const std::map<std::string, std::string>& more = {}) const {
        std::ofstream(root / "elsewhere" / "script.txt") << script;
        std::map<std::string, std::string> env = {
            {"PAIRLINK_PREFS", ""},         {"PAIRLINK_DATA_DIR", ""},
            {"PAIRLINK_LEVELS", ""},        {"XDG_DATA_HOME", (root / "home/data").string()},
            {"XDG_STATE_HOME", (root / "home/state").string()}, {"XDG_DATA_DIRS", (root / "nowhere").string()}};
        for (auto& [k, v] : more) env[k] = v;
        return RunChild({Game().string(), "--script", "script.txt", "--no-audio", "--seed", "5"}, env,
                        (root / "elsewhere").string());
    }
};

TEST_F(InstalledGame, PlaysFromAnotherFolderWithItsOwnDataAndTheUsualStore) {
    ASSERT_TRUE(fs::exists(Game()));
    ChildResult r = Play("at 0.8 screenshot home.png\nat 0.9 tap ClassicButton\nat 1.3 tap ClassicEasyButton\n"
                         "at 5 screenshot board.png\nat 5.1 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // A quiet start: nothing on the terminal when nothing went wrong.
    EXPECT_EQ(r.output, "");

    // The screenshots landed in the working folder and show the home screen, then a level.
    ScreenshotImage home = ScreenshotImage::Load((root / "elsewhere/home.png").string());
    ScreenshotImage board = ScreenshotImage::Load((root / "elsewhere/board.png").string());
    ASSERT_EQ(board.width, 1280);
    ASSERT_EQ(board.height, 720);
    EXPECT_GT(board.Spread(), 10);
    ASSERT_EQ(home.rgb.size(), board.rgb.size());
    double changed = 0;
    for (size_t i = 0; i < home.rgb.size(); ++i) changed += std::abs(home.rgb[i] - board.rgb[i]);
    EXPECT_GT(changed / static_cast<double>(home.rgb.size()), 5);

    // It read the data installed beside it, kept progress in the XDG data folder and its
    // log in the XDG state folder.
    const std::string log = Read(root / "home/state/pairlink/pairlink.log");
    EXPECT_NE(log.find("game data from " + (root / "usr/share/pairlink").string() + "\n"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(root / "home/data/pairlink/prefs.sqlite"));
    EXPECT_EQ(log.find(PAIRLINK_BUILD_DIR), std::string::npos) << log;
}

TEST_F(InstalledGame, ReadsTheLevelFilesOfItsInstallAndAChosenStore) {
    const fs::path level = root / "usr/share/pairlink/levels/ClassicEasy.json";
    const std::string kept = Read(level);
    std::ofstream(level, std::ios::trunc) << "{ not json";
    ChildResult broken = Play("at 0.5 quit\n");
    std::ofstream(level, std::ios::trunc) << kept;
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.output.find(level.string()), std::string::npos) << broken.output;

    const fs::path store = root / "chosen.sqlite";
    ChildResult r = Play("at 0.5 quit\n", {{"PAIRLINK_PREFS", store.string()}});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::exists(store));
}

TEST_F(InstalledGame, InstallsTheMenuEntryIconsAndMetadataWithoutBuildPaths) {
    const fs::path share = root / "usr/share";
    const char* files[] = {"applications/org.pairlink.Pairlink.desktop", "metainfo/org.pairlink.Pairlink.metainfo.xml",
                           "icons/hicolor/48x48/apps/org.pairlink.Pairlink.png",
                           "icons/hicolor/256x256/apps/org.pairlink.Pairlink.png",
                           "icons/hicolor/scalable/apps/org.pairlink.Pairlink.svg", "pairlink/settings.json",
                           "pairlink/atlas/pictures.png", "doc/pairlink/copyright"};
    for (const char* f : files) EXPECT_TRUE(fs::exists(share / f)) << f;
    for (const char* f : {"applications/org.pairlink.Pairlink.desktop", "metainfo/org.pairlink.Pairlink.metainfo.xml",
                          "pairlink/settings.json"}) {
        const std::string text = Read(share / f);
        EXPECT_EQ(text.find(PAIRLINK_SOURCE_DIR), std::string::npos) << f;
        EXPECT_EQ(text.find(PAIRLINK_BUILD_DIR), std::string::npos) << f;
    }
    EXPECT_NE(Read(share / "applications/org.pairlink.Pairlink.desktop").find("\nExec=pairlink\n"), std::string::npos);
}

}  // namespace
}  // namespace pairlink::test

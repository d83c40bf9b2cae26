// Where the game looks for its levels, atlases and settings: beside the program when it is
// installed or built, then in the XDG data folders, never in a folder named at build time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/services/GameData.h"

namespace pl {
namespace {
namespace fs = std::filesystem;

// Builds a throwaway folder tree and a made-up environment for each test, so the search depends on
// neither the machine's real folders nor its variables.
class GameDataSearch : public testing::Test {
protected:
    // The process id keeps test programs that run at the same time out of each other's tree.
    fs::path root = fs::temp_directory_path() / ("pairlink-gamedata-" + std::to_string(::getpid()));
    std::map<std::string, std::string> env;

    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }
    // A data folder: it counts once it holds levels/.
    fs::path Data(const fs::path& dir) {
        fs::create_directories(root / dir / "levels");
        return root / dir;
    }
    // The executable is only a path and is never created, since the search needs just its
    // location. An unset variable reads as an empty string, and count() is asked first so that a
    // lookup adds no entry to the map.
    fs::path Find(const fs::path& exe) {
        GameData::Where w;
        w.executable = root / exe;
        w.env = [this](const char* name) { return env.count(name) ? env[name] : std::string(); };
        return GameData::Find(w);
    }
};

TEST_F(GameDataSearch, AnInstalledGameReadsItsOwnPrefixBeforeAnyOther) {
    const fs::path installed = Data("usr/share/pairlink");
    Data("home/.local/share/pairlink");
    env["XDG_DATA_HOME"] = (root / "home/.local/share").string();
    EXPECT_EQ(Find("usr/bin/pairlink"), installed);
}

TEST_F(GameDataSearch, ABuiltGameFindsTheBuildTreesAssetsAboveIt) {
    // Both programs lie two folders below build/default, so the search has to climb to reach the
    // assets folder.
    const fs::path assets = Data("build/default/assets");
    EXPECT_EQ(Find("build/default/src/app/pairlink"), assets);
    EXPECT_EQ(Find("build/default/tests/game/test_game"), assets);
}

TEST_F(GameDataSearch, AProgramWithoutDataBesideItLooksInTheXdgFolders) {
    fs::create_directories(root / "opt/bin");
    const fs::path local = Data("local/share/pairlink"), system = Data("system/share/pairlink");
    fs::create_directories(root / "empty/pairlink");  // no levels/: not the game's data
    env["XDG_DATA_HOME"] = (root / "empty").string();
    // Tried in order: the home folder has no levels/, "nowhere" does not exist, the empty entry
    // between the two colons is passed over, and local comes before system.
    env["XDG_DATA_DIRS"] = (root / "nowhere").string() + "::" + (root / "local/share").string() + ":" +
                           (root / "system/share").string();
    EXPECT_EQ(Find("opt/bin/pairlink"), local);
    // The home folder outranks the list, so system now wins although local still stands earlier in
    // XDG_DATA_DIRS.
    env["XDG_DATA_HOME"] = (root / "system/share").string();
    EXPECT_EQ(Find("opt/bin/pairlink"), system);
}

TEST_F(GameDataSearch, AChosenFolderWinsAndNothingFoundMeansTheWorkingDirectory) {
    Data("usr/share/pairlink");
    // The chosen folder is returned as given, without a check for levels/, and even though
    // installed data lies beside the program.
    env["PAIRLINK_DATA_DIR"] = "/somewhere/else";
    EXPECT_EQ(Find("usr/bin/pairlink"), "/somewhere/else");
    env.clear();
    env["XDG_DATA_HOME"] = (root / "none").string();
    env["XDG_DATA_DIRS"] = (root / "none").string();
    // The last resort is a relative path, so it depends on where the program was started.
    EXPECT_EQ(Find("opt/bin/pairlink"), "assets");
}

TEST(GameData, ThisTestFindsTheBuildTreesDataBesideIt) {
    GameData::SetDirectory({});
    // This test reads the real environment, where the variable would replace the search being
    // tested.
    if (std::getenv("PAIRLINK_DATA_DIR")) GTEST_SKIP() << "the data folder is chosen by PAIRLINK_DATA_DIR";
    EXPECT_TRUE(fs::is_directory(GameData::Directory() / "levels")) << GameData::Directory();
    EXPECT_TRUE(fs::exists(GameData::Directory() / "settings.json")) << GameData::Directory();
}

}  // namespace
}  // namespace pl

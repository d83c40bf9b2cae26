#include "scenes/LevelFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pairlink {
namespace {

const LevelFile::Container& ContainerOf(const char* modeName) { return *LevelFile::ContainerOf(modeName); }

// A sound Explosion file of two boards; each case below breaks one thing in it.
const std::string kGoodExplosion = R"({
  "GameModeName": "Explosion",
  "Message": "Link them all",
  "Hint": 9,
  "Swap": 15,
  "Levels": [
    {"Mode": "Explosion", "matrixSize": "Small", "maxTypeOfItems": 20, "itemSprites": "food"},
    {"Mode": "Explosion", "matrixSize": "Custom", "columnItem": 10, "rowItems": 6, "sizeOfItem": 101,
     "maxTypeOfItems": 14, "timer": 240, "_ArcadeGravityDirection": "Down", "itemSprites": "animals",
     "ArcadeExplosionItems": 3, "ArcadeExplosionItemsLockedCouple": 2}
  ]
})";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
    return text.replace(at, from.size(), to);
}

TEST(LevelFile, ReadsASoundFileWithDefaultsForLeftOutKeys) {
    LevelLoad load = LevelFile::ParseContainer(kGoodExplosion, "Explosion.json", ContainerOf("Explosion"));
    ASSERT_TRUE(load.ok()) << load.ErrorText();
    const ModeLevels& m = load.levels.modes.at(0);
    EXPECT_EQ(m.container, "ArcadeExplosion");
    ASSERT_EQ(m.Levels.size(), 2u);
    const LevelBoard& first = m.Levels[0];
    EXPECT_EQ(first.Mode, KuvoGame::GameMode::Explosion);
    EXPECT_EQ(first.Tiles(), 84);
    EXPECT_FLOAT_EQ(first.timer, 300);          // a new board's time limit
    EXPECT_EQ(first._ArcadeGravityDirection, HandleGameplay::ArcadeGravityDirection::Up);
    EXPECT_EQ(first.ArcadeExplosionItemsLockedCouple, 1);
    const LevelBoard& second = m.Levels[1];
    EXPECT_EQ(second.Tiles(), 60);
    EXPECT_EQ(second._ArcadeGravityDirection, HandleGameplay::ArcadeGravityDirection::Down);
    EXPECT_EQ(second.ArcadeExplosionItems, 3);
    EXPECT_EQ(second.itemSprites, "animals");
}

struct Mistake {
    const char* what;
    std::string from, to;              // the edit that breaks the file
    std::vector<std::string> named;    // what the message must name
};

class LevelFileMistake : public testing::TestWithParam<Mistake> {};

TEST_P(LevelFileMistake, IsRefusedNamingThePlace) {
    const Mistake& m = GetParam();
    std::string text = Replace(kGoodExplosion, m.from, m.to);
    LevelLoad load = LevelFile::ParseContainer(text, "levels/Explosion.json", ContainerOf("Explosion"));
    ASSERT_FALSE(load.ok()) << m.what;
    EXPECT_TRUE(load.levels.modes.empty()) << "a refused file gives no levels";
    ASSERT_EQ(load.errors.size(), 1u) << load.ErrorText();
    const std::string& msg = load.errors[0];
    EXPECT_EQ(msg.rfind("levels/Explosion.json: mode Explosion", 0), 0u) << msg;
    for (auto& part : m.named) EXPECT_NE(msg.find(part), std::string::npos) << m.what << ": " << msg;
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, LevelFileMistake,
    testing::Values(
        Mistake{"unknown board key", R"("timer": 240)", R"("timer": 240, "timerr": 200)",
                {"level 2", "field \"timerr\"", "unknown key"}},
        Mistake{"unknown container key", R"("Hint": 9)", R"("Hints": 9)", {"field \"Hints\"", "unknown key"}},
        Mistake{"time limit out of range", R"("timer": 240)", R"("timer": 0)",
                {"level 2", "field \"timer\"", "0 is out of range 1..3600"}},
        Mistake{"negative swaps", R"("Swap": 15)", R"("Swap": -1)", {"field \"Swap\"", "out of range"}},
        Mistake{"odd tile count", R"("columnItem": 10, "rowItems": 6)", R"("columnItem": 9, "rowItems": 5)",
                {"level 2", "field \"rowItems\"", "odd"}},
        Mistake{"more pictures than half the tiles", R"("maxTypeOfItems": 20)", R"("maxTypeOfItems": 43)",
                {"level 1", "field \"maxTypeOfItems\"", "more than half the 84 tiles"}},
        Mistake{"locked couples leave no room", R"("ArcadeExplosionItemsLockedCouple": 2)",
                R"("ArcadeExplosionItemsLockedCouple": 17)",
                {"level 2", "field \"ArcadeExplosionItemsLockedCouple\"", "do not fit 60 tiles"}},
        Mistake{"board of another mode", R"({"Mode": "Explosion", "matrixSize": "Small")",
                R"({"Mode": "NoMistake", "matrixSize": "Small")",
                {"level 1", "field \"Mode\"", "does not match the container ArcadeExplosion"}},
        Mistake{"unknown gravity", R"("Down")", R"("Sideways")",
                {"level 2", "field \"_ArcadeGravityDirection\"", "is not one of Up, Down, Right, Left, None"}},
        Mistake{"text where a number belongs", R"("maxTypeOfItems": 14)", R"("maxTypeOfItems": "many")",
                {"level 2", "field \"maxTypeOfItems\"", "must be a whole number"}},
        Mistake{"unknown picture set", R"("itemSprites": "food")", R"("itemSprites": "cars")",
                {"level 1", "field \"itemSprites\"", "animals, food, shapes"}},
        Mistake{"board without its mode", R"({"Mode": "Explosion", "matrixSize": "Small", )", R"({"matrixSize": "Small", )",
                {"level 1", "field \"Mode\"", "missing"}},
        Mistake{"broken JSON", R"("Hint": 9,)", R"("Hint": 9)", {"not valid JSON at line 5, column 3"}}),
    [](const testing::TestParamInfo<Mistake>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST(LevelFile, ReportsEveryMistakeOfAFileInOnePass) {
    std::string text = Replace(kGoodExplosion, R"("timer": 240)", R"("timer": -5)");
    text = Replace(text, R"("maxTypeOfItems": 20)", R"("maxTypeOfItems": 50)");
    LevelLoad load = LevelFile::ParseContainer(text, "Explosion.json", ContainerOf("Explosion"));
    ASSERT_EQ(load.errors.size(), 2u) << load.ErrorText();
    EXPECT_NE(load.errors[0].find("level 1, field \"maxTypeOfItems\""), std::string::npos);
    EXPECT_NE(load.errors[1].find("level 2, field \"timer\""), std::string::npos);
}

TEST(LevelFile, EmptyBoardListIsRefused) {
    std::string text = R"({"GameModeName": "Explosion", "Levels": []})";
    LevelLoad load = LevelFile::ParseContainer(text, "Explosion.json", ContainerOf("Explosion"));
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find("field \"Levels\": must be a list of at least one board"), std::string::npos);
}

TEST(LevelFile, NonObjectTopLevelIsRefused) {
    LevelLoad load = LevelFile::ParseContainer("[1, 2]", "Explosion.json", ContainerOf("Explosion"));
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find("Explosion.json: mode Explosion: the file must hold one object"), std::string::npos);
}

// A folder holding a copy of the game's own level files, to break one of them.
class LevelFolder : public testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("pairlink-levels-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (auto& c : LevelFile::Containers()) {
            auto name = std::string(c.modeName) + ".json";
            std::filesystem::copy_file(std::filesystem::path(PAIRLINK_SOURCE_ASSET_DIR) / "levels" / name, dir / name);
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const char* modeName, const std::string& text) {
        std::ofstream(dir / (std::string(modeName) + ".json"), std::ios::trunc) << text;
    }
};

TEST_F(LevelFolder, TheGamesLevelsAreSoundAndRise) {
    LevelLoad load = LevelFile::LoadAll(dir);
    ASSERT_TRUE(load.ok()) << load.ErrorText();
    ASSERT_EQ(load.levels.modes.size(), 6u);
    for (auto& m : load.levels.modes) {
        SCOPED_TRACE(m.container);
        EXPECT_GE(m.Levels.size(), 12u);
        EXPECT_EQ(m.Hint, 9);
        EXPECT_EQ(m.Swap, 15);
        // Boards never shrink from one level to the next.
        for (std::size_t i = 1; i < m.Levels.size(); ++i) EXPECT_GE(m.Levels[i].Tiles(), m.Levels[i - 1].Tiles());
    }
}

TEST_F(LevelFolder, TwoModesWithOneNameAreRefused) {
    Write("ClassicHard", R"({"GameModeName": "Classic Medium", "Levels": [
        {"Mode": "ClassicHard", "matrixSize": "Small", "itemSprites": "shapes"}]})");
    LevelLoad load = LevelFile::LoadAll(dir);
    ASSERT_EQ(load.errors.size(), 1u) << load.ErrorText();
    EXPECT_NE(load.errors[0].find("ClassicHard.json: mode ClassicHard, field \"GameModeName\""), std::string::npos);
    EXPECT_NE(load.errors[0].find("ClassicMedium.json"), std::string::npos) << load.errors[0];
}

TEST_F(LevelFolder, AMissingFileIsRefused) {
    std::filesystem::remove(dir / "TimeChallenge.json");
    LevelLoad load = LevelFile::LoadAll(dir);
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find("TimeChallenge.json: mode TimeChallenge: the level file cannot be read"),
              std::string::npos);
}

TEST_F(LevelFolder, TheLevelsFolderCanBeChosen) {
    LevelFile::SetDirectory(dir);
    EXPECT_EQ(LevelFile::Directory(), dir);
    LevelFile::SetDirectory({});
    if (!std::getenv("PAIRLINK_LEVELS")) {
        // Found at run time beside the program: the build tree's copy, not the sources.
        EXPECT_EQ(LevelFile::Directory(), std::filesystem::path(PAIRLINK_BUILD_ASSET_DIR) / "levels");
    }
}

}  // namespace
}  // namespace pairlink

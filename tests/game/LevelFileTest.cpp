/*
 * Checks how level files are read and refused, from JSON text to the boards and messages a player
 * gets. Cases built on the sound Explosion file make a small edit with Replace and hand the text
 * to ParseContainer, then look at the parsed boards or at the wording of the errors. The folder
 * cases copy the game's files into a temporary folder, damage one of them and call LoadAll on it.
 * The folder set by SetDirectory outlives a test, so a test that sets it puts it back with an
 * empty path before it ends.
 */
#include "scenes/LevelFile.h"

#include "scenes/LevelChecker.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace pairlink {
namespace {

// The result is dereferenced unchecked, so the argument must be a mode name the container table
// knows. That is the file name without .json, such as Explosion, and not the container's own name,
// ArcadeExplosion.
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

// Edits the first match only, so a pattern must be unique or its first place must be the one
// meant. Text that is not there throws: otherwise a changed fixture would leave the file sound and
// a case would test nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
    return text.replace(at, from.size(), to);
}

// The first board leaves out the timer, the gravity and the locked couples and must get 300, Up
// and 1. The second sets its own values, which must win over those defaults.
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
    // Custom takes its size from the file: 10 columns by 6 rows give 60 tiles. The Small board
    // above names no size of its own and still gets 84.
    EXPECT_EQ(second.Tiles(), 60);
    EXPECT_EQ(second._ArcadeGravityDirection, HandleGameplay::ArcadeGravityDirection::Down);
    EXPECT_EQ(second.ArcadeExplosionItems, 3);
    EXPECT_EQ(second.itemSprites, "animals");
    EXPECT_EQ(first.Message, "") << "no message of its own: the start panel shows the mode's";
}

TEST(LevelFile, ALevelCarriesItsOwnMessageUpToWhatTheStartPanelShows) {
    // The sentence has 38 characters, so the whole is 138: at 36 to a line that needs four lines,
    // the most the panel shows.
    const std::string fits = "Four lines of thirty-six letters fit: " + std::string(100, 'x');
    std::string text = Replace(kGoodExplosion, R"("timer": 240)", R"("timer": 240, "Message": ")" + fits + R"(")");
    LevelLoad load = LevelFile::ParseContainer(text, "Explosion.json", ContainerOf("Explosion"));
    ASSERT_TRUE(load.ok()) << load.ErrorText();
    EXPECT_EQ(load.levels.modes.at(0).Levels[1].Message, fits);
    // Lines: explicit breaks count, long lines wrap, letters are counted and not bytes.
    EXPECT_EQ(LevelChecker::MessageLines(""), 1);
    // The boundary of one line: 36 letters still fit, and the 37th starts a second line.
    EXPECT_EQ(LevelChecker::MessageLines(std::string(36, 'a')), 1);
    EXPECT_EQ(LevelChecker::MessageLines(std::string(37, 'a')), 2);
    // The empty line between two breaks takes up room as well, hence four lines for three letters.
    EXPECT_EQ(LevelChecker::MessageLines("a\nb\n\nc"), 4);
    std::string accents;
    // This letter takes two bytes in UTF-8, so the text is 72 bytes long. Counting bytes would
    // give two lines instead of one.
    for (int i = 0; i < 36; ++i) accents += "\u00e9";
    EXPECT_EQ(LevelChecker::MessageLines(accents), 1);
}

// One row of the table below: a single edit to the sound file and the fragments its error must
// hold. Fragments are compared rather than whole messages, so the wording around them can change
// freely.
struct Mistake {
    const char* what;
    std::string from, to;              // the edit that breaks the file
    std::vector<std::string> named;    // what the message must name
};

// Carries no set-up of its own; it exists so that the table of mistakes can be attached to the
// test by this name.
class LevelFileMistake : public testing::TestWithParam<Mistake> {};

// Runs once per Mistake. The file name passed in is only a label for messages here, since the text
// comes from memory and no such file is opened.
TEST_P(LevelFileMistake, IsRefusedNamingThePlace) {
    const Mistake& m = GetParam();
    std::string text = Replace(kGoodExplosion, m.from, m.to);
    LevelLoad load = LevelFile::ParseContainer(text, "levels/Explosion.json", ContainerOf("Explosion"));
    ASSERT_FALSE(load.ok()) << m.what;
    EXPECT_TRUE(load.levels.modes.empty()) << "a refused file gives no levels";
    // Exactly one error: a single mistake must not set off follow-up complaints about values that
    // depend on the broken one.
    ASSERT_EQ(load.errors.size(), 1u) << load.ErrorText();
    const std::string& msg = load.errors[0];
    // Searching backwards from position 0 can match at the start only, so this demands that the
    // message begins with the file and the mode.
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
        Mistake{"broken JSON", R"("Hint": 9,)", R"("Hint": 9)", {"not valid JSON at line 5, column 3"}},
        Mistake{"level message longer than the start panel", R"("timer": 240)",
                R"("timer": 240, "Message": ")" + std::string(150, 'a') + R"(")",
                {"level 2", "field \"Message\"", "needs about 5 lines", "shows 4"}},
        Mistake{"mode message of too many lines", R"("Link them all")", R"("one\ntwo\nthree\nfour\nfive")",
                {"field \"Message\"", "needs about 5 lines"}},
        Mistake{"level message that is not a text", R"("timer": 240)", R"("timer": 240, "Message": 3)",
                {"level 2", "field \"Message\"", "must be a text"}}),
    [](const testing::TestParamInfo<Mistake>& info) {
        std::string name;
        // GoogleTest accepts no spaces in a parameter's name, so "broken JSON" becomes
        // "brokenJSON". Names must also be unique, so two rows may not have descriptions that
        // differ in spaces or punctuation alone.
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// The edits are made in the opposite order to the boards, yet the errors must come in board order:
// 50 pictures on level 1 first, then the timer of -5 on level 2. Stopping at the first mistake
// would give one error.
TEST(LevelFile, ReportsEveryMistakeOfAFileInOnePass) {
    std::string text = Replace(kGoodExplosion, R"("timer": 240)", R"("timer": -5)");
    text = Replace(text, R"("maxTypeOfItems": 20)", R"("maxTypeOfItems": 50)");
    LevelLoad load = LevelFile::ParseContainer(text, "Explosion.json", ContainerOf("Explosion"));
    ASSERT_EQ(load.errors.size(), 2u) << load.ErrorText();
    EXPECT_NE(load.errors[0].find("level 1, field \"maxTypeOfItems\""), std::string::npos);
    EXPECT_NE(load.errors[1].find("level 2, field \"timer\""), std::string::npos);
}

// A mode without boards would leave nothing to play at level 1, so an empty list counts as a
// mistake and not as a mode of zero levels.
TEST(LevelFile, EmptyBoardListIsRefused) {
    std::string text = R"({"GameModeName": "Explosion", "Levels": []})";
    LevelLoad load = LevelFile::ParseContainer(text, "Explosion.json", ContainerOf("Explosion"));
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find("field \"Levels\": must be a list of at least one board"), std::string::npos);
}

// The text is valid JSON, so the refusal comes from its shape. No field can be named here, and the
// message goes from the mode straight to the reason.
TEST(LevelFile, NonObjectTopLevelIsRefused) {
    LevelLoad load = LevelFile::ParseContainer("[1, 2]", "Explosion.json", ContainerOf("Explosion"));
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find("Explosion.json: mode Explosion: the file must hold one object"), std::string::npos);
}

// Hostile values: each is refused with a short message, never echoed whole, never a crash.
TEST(LevelFile, HostileValuesGetShortMessages) {
    // Like Mistake, but these cases may give more than one error, so the fragments are looked for
    // in the joined text.
    struct Case {
        const char* what;
        std::string from, to;
        std::vector<std::string> named;
    };
    const std::string huge(200000, 'x');
    // The brackets are balanced, so the value is well-formed JSON and its depth is the one reason
    // to refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The quoted text is measured with its two quotes, hence 200002 for 200000 letters.
    // 18446744073709551615 is the largest unsigned 64-bit value; read as signed it would turn into
    // -1, so the message must show the number as written. In that case rowItems appears twice in
    // the board, and the later value is the one that has to be reported.
    const Case cases[] = {
        {"a value nested 100,000 deep", R"("Hint": 9)", R"("Hint": )" + deep, {"nested deeper than"}},
        {"a long text value", R"("itemSprites": "food")", R"("itemSprites": ")" + huge + "\"",
         {"field \"itemSprites\"", "\"xxxxxxxx", "...", "200002 characters"}},
        {"a long unknown key", R"("Hint": 9)", "\"" + huge + R"(": 9, "Hint": 9)", {"unknown key", "xxxx..."}},
        {"the largest unsigned number", R"("timer": 240)", R"("timer": 240, "rowItems": 18446744073709551615)",
         {"18446744073709551615 is out of range 1..12"}},
        {"the largest unsigned number as a time", R"("timer": 240)", R"("timer": 18446744073709551615)",
         {"18446744073709551615 is out of range 1..3600"}},
        {"a whole number beyond 64 bits", R"("Hint": 9)", R"("Hint": 18446744073709551616)", {"out of range"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelLoad load =
            LevelFile::ParseContainer(Replace(kGoodExplosion, c.from, c.to), "Explosion.json", ContainerOf("Explosion"));
        ASSERT_FALSE(load.ok());
        // The limit catches a message that repeats the 200000 letters. The output of a failed
        // check is cut as well, so that it does not flood the test log.
        for (auto& e : load.errors) EXPECT_LT(e.size(), 400u) << e.substr(0, 400);
        for (auto& part : c.named) EXPECT_NE(load.ErrorText().find(part), std::string::npos) << load.ErrorText().substr(0, 400);
    }
}

// A folder holding a copy of the game's own level files, to break one of them.
class LevelFolder : public testing::Test {
protected:
    // The process id keeps test programs that run side by side out of each other's folder. Tests
    // within one process share the path, one after the other.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("pairlink-levels-" + std::to_string(::getpid()));
    void SetUp() override {
        // Clears what a run that ended early under the same id may have left; copy_file would fail
        // on a file that already exists.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Copying the file of each container gives a folder that loads without errors, so whatever
        // a test then reports comes from its own damage.
        for (auto& c : LevelFile::Containers()) {
            auto name = std::string(c.modeName) + ".json";
            std::filesystem::copy_file(std::filesystem::path(PAIRLINK_SOURCE_ASSET_DIR) / "levels" / name, dir / name);
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end
    // of the statement, before LoadAll opens the file.
    void Write(const char* modeName, const std::string& text) {
        std::ofstream(dir / (std::string(modeName) + ".json"), std::ios::trunc) << text;
    }
};

// Reads the untouched copy and pins what the play scene tests count on as well: six modes, with 9
// hints and 15 swaps in each.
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

// What the start panel says before a level: never a rule the level does not have, the way
// tiles slide on every gravity level, and "New:" where a rule first appears.
TEST(LevelMessages, TheGamesLevelsSayWhatIsNewAndClaimNothingALevelLacks) {
    // No folder is passed, so this reads the folder in force, which is why other tests must put
    // the default back.
    LevelLoad load = LevelFile::LoadAll();
    ASSERT_TRUE(load.ok()) << load.ErrorText();
    using Mode = KuvoGame::GameMode;
    using Gravity = HandleGameplay::ArcadeGravityDirection;
    // Whether a word starts somewhere in the text ("lock" in "Locked", not in "clock").
    auto has = [](const std::string& text, const std::string& word) {
        std::string lower;
        for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A hit inside a word does not end the search: in "clock, lock" the first hit follows a c
        // and is skipped, and the second one counts.
        for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
            if (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]))) return true;
        return false;
    };
    // Declared outside both loops, because a rule is new once for the whole game. Bombs met in
    // Explosion are no longer new in TimeChallenge.
    bool seenGravity = false, seenLocks = false, seenBombs = false;
    // In the order the home screen offers the modes.
    for (Mode mode : {Mode::ClassicEasy, Mode::ClassicMedium, Mode::ClassicHard, Mode::NoMistake, Mode::Explosion,
                      Mode::TimeChallenge}) {
        const ModeLevels& m = *load.levels.ForMode(mode);
        for (size_t i = 0; i < m.Levels.size(); ++i) {
            const LevelBoard& b = m.Levels[i];
            SCOPED_TRACE(m.GameModeName + " level " + std::to_string(i + 1));
            // The same choice the start panel makes: the level's own message, or the mode's when
            // that is empty.
            const std::string& shown = b.Message.empty() ? m.Message : b.Message;
            const bool gravity = b._ArcadeGravityDirection != Gravity::None;
            // Other modes may carry a locked couple count too, for instance the default of 1, but
            // it is taken as a rule of the level in Explosion alone.
            const bool locks = mode == Mode::Explosion && b.ArcadeExplosionItemsLockedCouple > 0;
            const bool bombs = (mode == Mode::Explosion || mode == Mode::TimeChallenge) && b.ArcadeExplosionItems > 0;
            EXPECT_EQ(has(shown, "slide"), gravity) << shown;
            EXPECT_EQ(has(shown, "lock"), locks) << shown;
            EXPECT_EQ(has(shown, "bomb") || has(shown, "explosion"), bombs) << shown;
            EXPECT_EQ(has(shown, "clock"), mode == Mode::TimeChallenge) << shown;
            EXPECT_EQ(has(shown, "wrong pick"), mode == Mode::NoMistake) << shown;
            // Checked one way only: a message may promise the absence of hints just where
            // isAutoSearch is off, but a level with it off need not mention it.
            if (has(shown, "no automatic hints")) EXPECT_FALSE(b.isAutoSearch) << shown;
            if (gravity) {
                // Indexed by the enum's value, so the order must stay Up, Down, Right, Left from
                // 0. None has no entry and is kept out by the condition above.
                const char* way[] = {"slide up", "slide down", "slide right", "slide left"};
                // Looks at the level's own message and not at the shown one: a mode's general text
                // cannot give the direction for a single board.
                EXPECT_TRUE(has(b.Message, way[static_cast<int>(b._ArcadeGravityDirection)])) << b.Message;
            }
            // TimeChallenge has no flag of its own; its clock is new on its first level, whatever
            // came before.
            const bool first = (gravity && !seenGravity) || (locks && !seenLocks) || (bombs && !seenBombs) ||
                               (mode == Mode::TimeChallenge && i == 0);
            EXPECT_EQ(b.Message.rfind("New:", 0) == 0, first) << b.Message;
            // Updated after the check: set any earlier, the flags would make a rule look known on
            // the very level that brings it.
            seenGravity |= gravity;
            seenLocks |= locks;
            seenBombs |= bombs;
        }
    }
}

// The name is also the key under which progress is stored, so two modes sharing one would
// overwrite each other's level and score. The error is booked on the later file and names the
// earlier one too.
TEST_F(LevelFolder, TwoModesWithOneNameAreRefused) {
    Write("ClassicHard", R"({"GameModeName": "Classic Medium", "Levels": [
        {"Mode": "ClassicHard", "matrixSize": "Small", "itemSprites": "shapes"}]})");
    LevelLoad load = LevelFile::LoadAll(dir);
    ASSERT_EQ(load.errors.size(), 1u) << load.ErrorText();
    EXPECT_NE(load.errors[0].find("ClassicHard.json: mode ClassicHard, field \"GameModeName\""), std::string::npos);
    EXPECT_NE(load.errors[0].find("ClassicMedium.json"), std::string::npos) << load.errors[0];
}

// Five sound files do not make up for a missing sixth: the load as a whole fails, with one error
// for the absent file.
TEST_F(LevelFolder, AMissingFileIsRefused) {
    std::filesystem::remove(dir / "TimeChallenge.json");
    LevelLoad load = LevelFile::LoadAll(dir);
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find("TimeChallenge.json: mode TimeChallenge: the level file cannot be read"),
              std::string::npos);
}

// What is not a plain file of sane size is refused by name, before anything is read from it.
TEST_F(LevelFolder, OnlyPlainFilesOfSaneSizeAreRead) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no pipes or devices";
#endif
    // Each case puts something else in this one place while the other five files stay sound, so
    // exactly one error is due.
    const auto file = dir / "NoMistake.json";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string named;
    };
    // /dev/zero never ends, and opening a pipe without a writer blocks, so a loader that opened
    // the file before checking its kind would hang here. The size in the last case is 2097152
    // letters plus 20 characters of JSON around them.
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }, "is a folder, not a level file"},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }, "is not a regular file"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"a file of 2 MB",
         [&] { std::ofstream(file) << "{\"GameModeName\": \"" << std::string(2 << 20, 'a') << "\"}"; },
         "is 2097172 bytes, more than the 1048576 a level file may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The path must be free first: mkfifo and create_symlink fail when something already
        // stands there.
        std::filesystem::remove(file);
        c.make();
        LevelLoad load = LevelFile::LoadAll(dir);
        ASSERT_EQ(load.errors.size(), 1u) << load.ErrorText();
        EXPECT_NE(load.errors[0].find("NoMistake.json: mode NoMistake: " + c.named), std::string::npos) << load.errors[0];
        std::filesystem::remove_all(file);
    }
}

// The game reads its level files once per run: the play scene is built many times a run.
TEST_F(LevelFolder, TheChosenFolderIsReadOncePerRun) {
    // From here on, LoadAll without an argument reads this folder. The overload that takes a
    // folder would not do, as AMissingFileIsRefused shows it noticing a missing file.
    LevelFile::SetDirectory(dir);
    ASSERT_TRUE(LevelFile::LoadAll().ok());
    std::filesystem::remove(dir / "TimeChallenge.json");
    // With a file gone, a fresh read would be refused, so success proves that the first result was
    // kept.
    EXPECT_TRUE(LevelFile::LoadAll().ok()) << "read again";
    LevelFile::SetDirectory({});
}

TEST_F(LevelFolder, TheLevelsFolderCanBeChosen) {
    LevelFile::SetDirectory(dir);
    EXPECT_EQ(LevelFile::Directory(), dir);
    LevelFile::SetDirectory({});
    // With the variable set, the default folder may be a different one, so the expectation holds
    // only without it.
    if (!std::getenv("PAIRLINK_LEVELS")) {
        // Found at run time beside the program: the build tree's copy, not the sources.
        EXPECT_EQ(LevelFile::Directory(), std::filesystem::path(PAIRLINK_BUILD_ASSET_DIR) / "levels");
    }
}

}  // namespace
}  // namespace pairlink

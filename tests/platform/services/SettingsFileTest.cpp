/*
 * Checks the settings reader against the shipped file, malformed JSON and paths that are not plain
 * files. A bad setting or file never stops the caller: the fallback comes back and the log names
 * the cause. Each test starts with an empty log and a reset reader, because both are shared by the
 * whole process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/SettingsFile.h"

namespace {
using namespace pl;

class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() { Log::Clear(); SettingsFile::Reset(); }
    ~SettingsFileTest() override { SettingsFile::Reset(); }
};

TEST_F(SettingsFileTest, TheShippedFileHoldsEveryIdentifierAndAddress) {
    // Nothing has been loaded explicitly, so after the reset the first GetString reads the shipped
    // file by itself.
    for (const char* key : {"ads.applicationId", "ads.bannerUnitId", "ads.interstitialUnitId",
                            "ads.rewardedVideoUnitId", "share.subject", "share.text", "links.facebook",
                            "links.twitter", "links.rateGame"})
        EXPECT_FALSE(SettingsFile::GetString(key).empty()) << key;
    // The pages the game opens itself must be addresses the platform accepts.
    for (const char* key : {"store.gamePage", "store.moreGames", "privacyPage", "share.text"})
        EXPECT_TRUE(Application::IsOpenableAddress(SettingsFile::GetString(key))) << key;
    EXPECT_EQ(SettingsFile::GetString("share.subject"), "Install this amazing Game");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
}

TEST_F(SettingsFileTest, BadInputGivesTheFallbackAndOneNamedErrorLine) {
    struct Case { const char* json; const char* key; const char* line; };
    // In the third case "a" is a text and has no members, so "a.b" counts as missing and not as
    // the wrong type. The fourth is cut off; the fifth is valid JSON, but a list.
    for (auto c : {Case{"{\"a\": {\"b\": 3}}", "a.b", "Setting 'a.b' is not a text in test.json"},
                   Case{"{\"a\": {}}", "a.b", "Setting 'a.b' is missing in test.json"},
                   Case{"{\"a\": \"x\"}", "a.b", "Setting 'a.b' is missing in test.json"},
                   Case{"{\"a\": ", "a", "Settings file test.json is not a JSON object; every setting takes its fallback"},
                   Case{"[1, 2]", "a", "Settings file test.json is not a JSON object; every setting takes its fallback"}}) {
        Log::Clear();
        SettingsFile::Parse(c.json, "test.json");
        EXPECT_EQ(SettingsFile::GetString(c.key, "fallback"), "fallback") << c.json;
        // Reads the same key again: the error must be logged on the first read only, or a setting
        // read every frame would flood the log.
        SettingsFile::GetString(c.key, "fallback");
        EXPECT_EQ(Log::Count(c.line), 1) << c.json;
    }
    SettingsFile::Parse("{\"n\": \"7\"}", "test.json");
    // A text is not converted, even when it looks like a number: "7" gives the fallback 2.5.
    EXPECT_EQ(SettingsFile::GetNumber("n", 2.5), 2.5);
}

TEST_F(SettingsFileTest, AnUnreadableFileIsNamed) {
    EXPECT_FALSE(SettingsFile::Load("/nonexistent/settings.json"));
    EXPECT_TRUE(Log::Contains("Settings file /nonexistent/settings.json could not be read"));
    // After a failed load the fallback is returned; the reader does not go back to the shipped
    // file, which has this key.
    EXPECT_EQ(SettingsFile::GetString("share.subject", "x"), "x");
}

// What is not a plain settings file of sane size gives the fallbacks at once: never an
// exception, an endless read or a wait on a pipe.
TEST_F(SettingsFileTest, FoldersDevicesAndHugeFilesGiveTheFallbacks) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no pipes or devices";
#endif
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("pl_settings_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder.json");
    // Nobody writes to this pipe, so merely opening it to read would wait forever. The kind of
    // file has to be checked first.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    // 2 << 20 is 2097152 letters; the 7 characters before them and the 2 after make the 2097161
    // bytes named in the message below. The temporary stream closes at the end of the statement,
    // so the file is complete before it is loaded.
    std::ofstream(dir / "huge.json") << "{\"a\": \"" << std::string(2 << 20, 'x') << "\"}";
    struct Case { std::filesystem::path file; std::string says; };
    const Case cases[] = {
        {dir / "folder.json", "is a folder, not a settings file"},
        {"/dev/zero", "is not a regular file"},
        {dir / "pipe.json", "is not a regular file"},
        {dir / "huge.json", "is 2097161 bytes, more than the 1048576 a settings file may hold"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        EXPECT_FALSE(SettingsFile::Load(c.file.string()));
        // Stops here unless there is exactly one line, which also makes the index 0 below valid.
        ASSERT_EQ(Log::Lines().size(), 1u) << c.file;
        EXPECT_NE(Log::Lines()[0].text.find("Settings file " + c.file.string() + " " + c.says), std::string::npos)
            << Log::Lines()[0].text;
        EXPECT_EQ(SettingsFile::GetString("share.subject", "x"), "x");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

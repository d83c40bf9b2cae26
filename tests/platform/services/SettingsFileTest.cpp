#include <gtest/gtest.h>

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
    for (const char* key : {"ads.applicationId", "ads.bannerUnitId", "ads.interstitialUnitId",
                            "ads.rewardedVideoUnitId", "share.subject", "share.text", "links.facebook",
                            "links.twitter", "links.rateGame"})
        EXPECT_FALSE(SettingsFile::GetString(key).empty()) << key;
    // The pages the game opens itself must be addresses the platform accepts.
    for (const char* key : {"store.gamePage", "store.moreGames", "privacyPage", "share.text"})
        EXPECT_TRUE(Application::IsOpenableAddress(SettingsFile::GetString(key))) << key;
    EXPECT_EQ(SettingsFile::GetString("share.subject"), "Install this amazing Game");
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
}

TEST_F(SettingsFileTest, BadInputGivesTheFallbackAndOneNamedErrorLine) {
    struct Case { const char* json; const char* key; const char* line; };
    for (auto c : {Case{"{\"a\": {\"b\": 3}}", "a.b", "Setting 'a.b' is not a text in test.json"},
                   Case{"{\"a\": {}}", "a.b", "Setting 'a.b' is missing in test.json"},
                   Case{"{\"a\": \"x\"}", "a.b", "Setting 'a.b' is missing in test.json"},
                   Case{"{\"a\": ", "a", "Settings file test.json is not a JSON object; every setting takes its fallback"},
                   Case{"[1, 2]", "a", "Settings file test.json is not a JSON object; every setting takes its fallback"}}) {
        Log::Clear();
        SettingsFile::Parse(c.json, "test.json");
        EXPECT_EQ(SettingsFile::GetString(c.key, "fallback"), "fallback") << c.json;
        SettingsFile::GetString(c.key, "fallback");
        EXPECT_EQ(Log::Count(c.line), 1) << c.json;
    }
    SettingsFile::Parse("{\"n\": \"7\"}", "test.json");
    EXPECT_EQ(SettingsFile::GetNumber("n", 2.5), 2.5);
}

TEST_F(SettingsFileTest, AnUnreadableFileIsNamed) {
    EXPECT_FALSE(SettingsFile::Load("/nonexistent/settings.json"));
    EXPECT_TRUE(Log::Contains("Settings file /nonexistent/settings.json could not be read"));
    EXPECT_EQ(SettingsFile::GetString("share.subject", "x"), "x");
}

}  // namespace

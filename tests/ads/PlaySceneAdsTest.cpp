// The rewarded video through the game's own play scene and its video offer panel.
#include "AdsFixture.h"

#include "game/GlobalValue.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/BuildList.h"
#include "screens/MenuManager.h"

namespace {
using namespace pl;
using namespace pairlink;

class PlaySceneAdsTest : public ::testing::Test {
protected:
    PlaySceneAdsTest() {
        PlatformServices::ResetAll();
        GlobalValue::gameMode = KuvoGame::GameMode::ClassicEasy;
        RegisterScenes(runner.engine());
        AdNetwork::settings().loadDelaySeconds = 1;
        AdNetwork::settings().fillRate = 1;
        AdNetwork::settings().rewardedVideoSeconds = 5;
        runner.Load("play");
    }
    ~PlaySceneAdsTest() override { PlatformServices::ResetAll(); }
    bool Drawn(std::string_view object) const { return !runner.drawList().ByObject(object).empty(); }

    HeadlessRunner runner;
};

TEST_F(PlaySceneAdsTest, TheVideoOffersWatchControlGivesFiveStoredHints) {
    ASSERT_TRUE(runner.StepUntil([&] { return runner.Find("GUI_StartUI") != nullptr; }, 20));
    ASSERT_TRUE(runner.TapObject("PlayButton"));
    GameManager& gm = *GameManager::Instance;
    int hints = gm.HintLeft;
    EXPECT_FALSE(Drawn("AdBanner"));  // the top edge belongs to the HUD

    MenuManager::Instance->ShowVideoAdsPanel();
    runner.Step();
    ASSERT_TRUE(runner.TapObject("WatchButton"));
    runner.Step();
    EXPECT_EQ(runner.Find("GUI_VIDEOADS"), nullptr);  // the offer closed
    EXPECT_TRUE(Drawn("AdRewardedVideo"));
    runner.StepSeconds(5.2f);
    EXPECT_FALSE(Drawn("AdRewardedVideo"));
    EXPECT_EQ(gm.HintLeft, hints + 5);
    EXPECT_EQ(PlayerPrefs::GetInt(gm.GameMode + "HINT"), hints + 5);
    EXPECT_EQ(Log::Count("User rewarded with: 10 coins"), 1);
    EXPECT_EQ(AdNetwork::Count("rewardedVideo", "load"), 2);
}

// The offer and the video cover the board: the level's clock waits for the player.
TEST_F(PlaySceneAdsTest, NoLevelTimePassesWhileTheVideoOfferIsOpenOrTheVideoPlays) {
    ASSERT_TRUE(runner.StepUntil([&] { return runner.Find("GUI_StartUI") != nullptr; }, 20));
    ASSERT_TRUE(runner.TapObject("PlayButton"));
    GameManager& gm = *GameManager::Instance;
    runner.StepSeconds(2);
    const float before = gm.time;
    EXPECT_GT(before, 1.5f);

    MenuManager::Instance->ShowVideoAdsPanel();
    runner.StepSeconds(3);
    EXPECT_EQ(gm.time, before);
    ASSERT_TRUE(runner.TapObject("WatchButton"));
    runner.Step();
    ASSERT_TRUE(Drawn("AdRewardedVideo"));
    runner.StepSeconds(4.5f);
    EXPECT_TRUE(Drawn("AdRewardedVideo"));
    EXPECT_LT(gm.time, before + 0.1f);  // at most the frame between the offer and the video
    runner.StepUntil([&] { return !Drawn("AdRewardedVideo"); }, 2);
    const float after = gm.time;
    runner.StepSeconds(1);
    EXPECT_NEAR(gm.time, after + 1, 0.05f);  // and runs again once the board is back
}

}  // namespace

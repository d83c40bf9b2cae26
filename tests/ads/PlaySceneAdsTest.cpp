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

}  // namespace

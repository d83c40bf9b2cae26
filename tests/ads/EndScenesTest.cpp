/*
 * Plays the real win and game-over scenes from loading to the button that leaves them. Each test
 * stores the preferences it needs, opens a scene, steps past the ad and reveal delays, then taps
 * buttons and checks the preferences, started intents, opened addresses or current scene. The
 * engine's scene order matters, because the end scenes lead back by build position: Continue must
 * reach "map" and Retry must reach "play".
 */
#include "AdsFixture.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Activity.h"
#include "platform/services/Application.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/SettingsFile.h"
#include "scenes/GameOverScene.h"
#include "scenes/WinScene.h"

namespace {
using namespace pl;
using adstest::AdsFixture;

// The end scenes at the back of a build list whose first two places they lead back to.
class EndScenesTest : public AdsFixture {
protected:
    EndScenesTest() {
        auto& e = runner->engine();
        // "play" is at build position 0 already; position 1 stands for the level map.
        e.AddScene("map", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
        e.AddScene("Win", pairlink::BuildWinScene);
        e.AddScene("GameOver", pairlink::BuildGameOverScene);
    }
    // Stored preferences must be in place before this call, since the scene starts inside it. The
    // ad settings follow the load and apply to requests that are still waiting.
    void Open(const char* scene) {
        runner->Load(scene);
        AdNetwork::settings().loadDelaySeconds = 1;
        AdNetwork::settings().fillRate = 1;
    }
};

TEST_F(EndScenesTest, WinRevealsItsButtonsWithTheInterstitialAndThePromptAfterTwoSeconds) {
    // One earlier launch and two earlier events make the review prompt due. Opening the win scene
    // adds the third event, which the test reads back below.
    PlayerPrefs::SetInt(ReviewPrompt::kLaunchesKey, 1);
    PlayerPrefs::SetInt(ReviewPrompt::kEventsKey, 2);
    PlayerPrefs::SetInt("MONEY", 730);
    Open("Win");
    // At 1.5 s the banner's one-second load is over but the two-second reveal is not, so the
    // banner shows without the buttons. The next step brings the total to 2.1 s.
    runner->StepSeconds(1.5f);
    EXPECT_TRUE(Drawn("AdBanner"));
    EXPECT_FALSE(Drawn("ContinueButton"));
    EXPECT_EQ(runner->drawList().ByObject("MoneyText").front()->text, "730");
    EXPECT_EQ(Log::Count("Leule"), 1);

    runner->StepSeconds(0.6f);
    EXPECT_TRUE(Drawn("ContinueButton"));
    EXPECT_EQ(Log::Count("Showroi"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ReviewPrompt::kEventsKey), 3);
    // The interstitial covers the review dialog and would take the tap meant for it, so it has to
    // be closed first.
    ASSERT_TRUE(runner->TapObject("AdCloseButton"));
    runner->Step();
    ASSERT_TRUE(runner->TapObject("ReviewLater"));
    EXPECT_EQ(Log::Count("Popup Closed -> Resume Game"), 1);

    runner->StepSeconds(3);
    EXPECT_EQ(Log::Count("Showroi"), 1);  // the timer keeps firing; the buttons' start does not
    ASSERT_TRUE(runner->TapObject("ContinueButton"));
    runner->Step();
    EXPECT_EQ(runner->scene().name(), "map");
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 2);  // the scene's Statistic wrote 1, the win raised it
}

TEST_F(EndScenesTest, WinSharesAndRatesTheGame) {
    Open("Win");
    runner->StepSeconds(2.1f);
    ASSERT_TRUE(runner->TapObject("AdCloseButton"));
    runner->Step();
    ASSERT_TRUE(runner->TapObject("ShareButton"));
    ASSERT_EQ(Activity::currentActivity().started().size(), 1u);
    // The started intent is a chooser; the subject sits on the intent it wraps, hence the step
    // through target().
    EXPECT_EQ(Activity::currentActivity().started()[0].target()->extra(Intent::EXTRA_SUBJECT),
              "Install this amazing Game");
    ASSERT_TRUE(runner->TapObject("RateButton"));
    ASSERT_TRUE(runner->TapObject("MoreGamesButton"));
    // Addresses are collected in the order of the taps: the game's page from Rate, then the page
    // with more games.
    EXPECT_EQ(Application::openedAddresses(),
              (std::vector<std::string>{SettingsFile::GetString("store.gamePage"), SettingsFile::GetString("store.moreGames")}));
}

TEST_F(EndScenesTest, GameOverStartsOverFromNothingOrGoesBack) {
    PlayerPrefs::SetInt("ClassicEasyReach", 5);
    PlayerPrefs::SetInt("isFinished2", 1);
    Open("GameOver");
    runner->StepSeconds(1.2f);
    EXPECT_TRUE(Drawn("AdBanner"));
    EXPECT_EQ(runner->drawList().ByObject("TryAgainText").front()->text, "Try Again");
    ASSERT_TRUE(runner->TapObject("PrivacyButton"));
    // Comparing the whole list also proves that nothing else was opened up to this point.
    EXPECT_EQ(Application::openedAddresses(), std::vector<std::string>{SettingsFile::GetString("privacyPage")});
    ASSERT_TRUE(runner->TapObject("StartOverButton"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ClassicEasyReach"));
    EXPECT_FALSE(PlayerPrefs::HasKey("isFinished2"));
    ASSERT_TRUE(runner->TapObject("RetryButton"));
    runner->Step();
    EXPECT_EQ(runner->scene().name(), "play");
}

}  // namespace

#include "AdsFixture.h"

#include "ads/AdsLoad.h"
#include "ads/Adview.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/ReviewPrompt.h"

namespace {
using namespace pl;
using adstest::AdsFixture;

// A scene that prepares an interstitial when it starts and holds an Adview on an object
// that a test switches on later, as a results screen would once its ad had loaded.
class AdviewTest : public AdsFixture {
protected:
    AdviewTest() {
        runner->engine().AddScene("results", [](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            auto* admobs = s.CreateObject("Admobs")->AddComponent<pairlink::Admobs>();
            s.CreateObject("AdsLoad")->AddComponent<pairlink::AdsLoad>()->Admob = admobs;
            auto* later = s.CreateObject("Results");
            later->AddComponent<pairlink::Adview>()->admobs = admobs;
            later->SetActive(false);
        });
    }
    // The application starts for the second time, two events after the prompt last asked.
    void PromptIsDue() {
        PlayerPrefs::SetInt(ReviewPrompt::kLaunchesKey, 1);
        PlayerPrefs::SetInt(ReviewPrompt::kEventsKey, 2);
    }
    void OpenResults() {
        runner->Load("results");
        AdNetwork::settings().loadDelaySeconds = 1;
        runner->StepSeconds(1.2f);
        runner->Find("Results", true)->SetActive(true);
        runner->Step();
    }
};

TEST_F(AdviewTest, CountsOneEventAndAsksForThePromptWhoseCloseResumesTheGame) {
    PromptIsDue();
    OpenResults();
    EXPECT_EQ(Log::Count("Showroi"), 1);
    EXPECT_TRUE(Drawn("AdInterstitial"));
    EXPECT_TRUE(Drawn("ReviewPromptPanel"));
    // The advertisement lies above the dialog and takes the first tap.
    ASSERT_TRUE(runner->TapObject("ReviewLater"));
    EXPECT_EQ(Log::Count("Popup Closed -> Resume Game"), 0);
    ASSERT_TRUE(runner->TapObject("AdCloseButton"));
    runner->Step();
    ASSERT_TRUE(runner->TapObject("ReviewLater"));
    EXPECT_EQ(Log::Count("Popup Closed -> Resume Game"), 1);
    EXPECT_FALSE(Drawn("ReviewPromptPanel"));
}

TEST_F(AdviewTest, BeforeThePromptIsDueItOnlyCountsTheEvent) {
    OpenResults();
    EXPECT_EQ(PlayerPrefs::GetInt(ReviewPrompt::kEventsKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ReviewPrompt::kLaunchesKey), 1);
    EXPECT_FALSE(Drawn("ReviewPromptPanel"));
    EXPECT_EQ(Log::Count("Showroi"), 1);
    EXPECT_EQ(Log::Count("Popup Closed -> Resume Game"), 0);
}

}  // namespace

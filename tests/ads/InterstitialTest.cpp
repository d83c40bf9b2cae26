/*
 * Follows an interstitial from its request at scene start, through loading, to the moment a Finish
 * button asks for it. Two scenes differ only in whether an AdsLoad component makes that request,
 * which separates asking for an ad from showing one. The tests rely on the simulated one-second
 * load: a tap before it finds nothing, and a step of 1.2 s is past it.
 */
#include "AdsFixture.h"

#include "ads/AdsLoad.h"
#include "platform/core/Log.h"

namespace {
using namespace pl;
using adstest::AdsFixture;

class InterstitialTest : public AdsFixture {
protected:
    InterstitialTest() {
        // A level whose AdsLoad prepares an interstitial, and one without.
        for (bool prepared : {true, false}) {
            runner->engine().AddScene(prepared ? "level" : "bare", [prepared](Scene& s) {
                s.CreateObject("Main Camera")->AddComponent<Camera>();
                auto* admobs = s.CreateObject("Admobs")->AddComponent<pairlink::Admobs>();
                if (prepared) s.CreateObject("AdsLoad")->AddComponent<pairlink::AdsLoad>()->Admob = admobs;
                adstest::AddButton(s, "Finish", {0, -300}, [ref = Ref<pairlink::Admobs>(admobs)] {
                    if (ref) ref->ShowAds();
                });
            });
        }
    }
    void Load(const char* scene) {
        runner->Load(scene);
        AdNetwork::settings().loadDelaySeconds = 1;
        AdNetwork::settings().fillRate = 1;
    }
};

TEST_F(InterstitialTest, ShowsOnlyOnceLoadedAndNeverTwiceInOneScene) {
    Load("level");
    EXPECT_EQ(Log::Count("Leule"), 1);
    // This early tap is neither remembered nor counted as the scene's one showing: no ad appears
    // when loading ends, and the later tap still works.
    ASSERT_TRUE(runner->TapObject("Finish"));  // still loading
    EXPECT_FALSE(Drawn("AdInterstitial"));
    runner->StepSeconds(1.2f);
    ASSERT_TRUE(runner->TapObject("Finish"));
    runner->Step();
    EXPECT_TRUE(Drawn("AdInterstitial"));
    EXPECT_EQ(Log::Count("Showroi"), 1);

    ASSERT_TRUE(runner->TapObject("AdCloseButton"));
    // Long enough for a fresh request to have loaded, so the missing ad after the next tap means
    // that none was made.
    runner->StepSeconds(1.2f);
    ASSERT_TRUE(runner->TapObject("Finish"));
    runner->StepSeconds(1.2f);
    EXPECT_FALSE(Drawn("AdInterstitial"));
    EXPECT_EQ(Log::Count("Showroi"), 1);
    EXPECT_EQ(AdNetwork::Count("interstitial", "create"), 1);  // no new request after the close
}

TEST_F(InterstitialTest, ShowAdsBeforeAnyRequestInTheSceneDoesNothing) {
    Load("level");
    runner->StepSeconds(1.2f);  // this scene's interstitial has loaded...
    Load("bare");               // ...but the next scene never asked for one
    runner->StepSeconds(1.2f);
    ASSERT_TRUE(runner->TapObject("Finish"));
    runner->Step();
    EXPECT_FALSE(Drawn("AdInterstitial"));
    EXPECT_EQ(Log::Count("Showroi"), 0);
}

TEST_F(InterstitialTest, AFailedLoadLeavesNothingToShow) {
    Load("level");
    // Replaces the rate of 1 that Load has just set, while the request is still pending, so the
    // answer is a failure.
    AdNetwork::settings().fillRate = 0;
    runner->StepSeconds(1.2f);
    ASSERT_TRUE(runner->TapObject("Finish"));
    runner->Step();
    EXPECT_FALSE(Drawn("AdInterstitial"));
    EXPECT_EQ(Log::Count("Showroi"), 0);
    // A failed load is an ordinary outcome here: it must leave no warning or error in the log.
    for (auto& line : Log::Lines()) EXPECT_EQ(line.level, Log::Level::Info) << line.text;
}

}  // namespace

/*
 * Drives a scene holding a single banner component through the headless runner and checks what
 * gets drawn and logged. The request goes out as the scene loads and is answered one simulated
 * second later, so the tests step to either side of that moment. They cover a filled request, an
 * unfilled one and a change of scene.
 */
#include "AdsFixture.h"

#include "ads/AdmobBanner.h"
#include "platform/core/Log.h"

namespace {
using namespace pl;
using adstest::AdsFixture;

class BannerTest : public AdsFixture {
protected:
    BannerTest() {
        runner->engine().AddScene("bannered", [](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            s.CreateObject("Banner")->AddComponent<pairlink::AdmobBanner>();
        });
    }
    void Load(float fillRate) {
        runner->Load("bannered");
        // Set after the scene has made its request, yet still deciding its outcome: a fill rate of
        // 0 here ends in the "No fill" message.
        AdNetwork::settings().loadDelaySeconds = 1;
        AdNetwork::settings().fillRate = fillRate;
    }
};

TEST_F(BannerTest, AppearsAtTheTopOnceLoadedAndLogsItsEvents) {
    Load(1);
    EXPECT_EQ(AdNetwork::Count("banner", "create"), 1);
    EXPECT_EQ(AdNetwork::Count("banner", "load"), 1);
    EXPECT_EQ(AdNetwork::Count("banner", "show"), 1);
    runner->StepSeconds(0.5f);
    EXPECT_FALSE(Drawn("AdBanner"));
    runner->StepSeconds(0.7f);
    auto items = runner->drawList().ByObject("AdBanner");
    ASSERT_FALSE(items.empty());
    EXPECT_GT(items.front()->transform.t.y, 4);
    EXPECT_TRUE(Log::Contains("HandleAdLoaded event received"));

    ASSERT_TRUE(runner->TapObject("AdBanner"));
    runner->Step();
    for (const char* line : {"HandleAdOpened event received", "HandleAdLeavingApplication event received",
                             "HandleAdClosed event received"})
        EXPECT_EQ(Log::Count(line), 1) << line;
}

TEST_F(BannerTest, AFailedBannerOnlyLogsTheServiceMessage) {
    Load(0);
    runner->StepSeconds(1.2f);
    EXPECT_FALSE(Drawn("AdBanner"));
    EXPECT_TRUE(Log::Contains("HandleFailedToReceiveAd event received with message: No fill"));
}

TEST_F(BannerTest, TheBannerGoesWithItsScene) {
    Load(1);
    runner->StepSeconds(1.2f);
    ASSERT_TRUE(Drawn("AdBanner"));
    // The play scene has no banner component, so a banner drawn after this could only be left over
    // from the previous scene.
    LoadPlay();
    runner->StepSeconds(1.2f);
    EXPECT_FALSE(Drawn("AdBanner"));
}

}  // namespace

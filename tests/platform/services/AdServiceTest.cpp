/*
 * Drives interstitial and banner ads through a headless runner and checks which events they raise,
 * what gets drawn and where taps land. Handlers append a word per event to the fixture's list, so
 * one comparison covers both which events came and their order. Time moves only when a test steps
 * the runner, and the fixture's load delay of one second is why many tests step 1.1 seconds before
 * they expect a loaded ad. Events from Show and from taps are read after a further step, because
 * they arrive with the frame loop.
 */
#include "ServiceFixture.h"

#include "platform/core/Log.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {
using namespace pl;

class AdServiceTest : public ServiceFixture {
protected:
    // Hands out an ad whose five events are all recorded. The handlers capture the fixture and
    // write to its list, so an ad must not raise events after the fixture is gone.
    std::shared_ptr<InterstitialAd> Interstitial() {
        auto ad = InterstitialAd::Create("unit-i");
        ad->OnAdLoaded.Add([this] { events.push_back("loaded"); });
        ad->OnAdFailedToLoad.Add([this](const std::string& m) { events.push_back("failed: " + m); });
        ad->OnAdOpening.Add([this] { events.push_back("opening"); });
        ad->OnAdClosed.Add([this] { events.push_back("closed"); });
        ad->OnAdLeavingApplication.Add([this] { events.push_back("leaving"); });
        return ad;
    }
};

TEST_F(AdServiceTest, InterstitialLoadsAfterTheDelayAndRaisesEventsOnlyInTheFrameLoop) {
    auto ad = Interstitial();
    ad->LoadAd(AdRequest{});
    EXPECT_TRUE(events.empty());
    // Just short of the one-second delay; the next 0.2 brings the total to 1.1 and passes it.
    runner->StepSeconds(0.9f);
    EXPECT_FALSE(ad->IsLoaded());
    runner->StepSeconds(0.2f);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    ad->Show();
    EXPECT_EQ(events.size(), 1u);  // opening comes with the next frame step, not from Show
    runner->Step();
    EXPECT_EQ(events.back(), "opening");
    EXPECT_TRUE(Drawn("AdInterstitial"));
    // Showing spends the loaded ad, so another show would need another ad.
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdServiceTest, ShownInterstitialCoversTheGameUntilItsCloseButtonIsPressed) {
    // A game button under the advertisement must not take the tap.
    auto* canvas = runner->scene().CreateObject("Canvas");
    // At this scale the 1920 by 1080 image below spans 19.2 by 10.8 world units, so the tap at
    // (-3, -2) falls well inside the button.
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    canvas->AddComponent<Canvas>();
    auto* play = runner->scene().CreateObject("Play", canvas);
    play->AddComponent<Image>()->size = {1920, 1080};
    int presses = 0;
    play->AddComponent<Button>()->AddListener([&] { ++presses; });

    auto ad = Interstitial();
    ad->LoadAd(AdRequest{});
    runner->StepSeconds(1.1f);
    ad->Show();
    runner->Step();
    runner->TapWorld({-3, -2});
    runner->Step();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(events.back(), "leaving");  // a tap on the advertisement itself

    ASSERT_TRUE(runner->TapObject("AdCloseButton"));
    runner->Step();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(Drawn("AdInterstitial"));
    // The same point as before now reaches the button. This shows that the earlier zero came from
    // the covering ad and not from a tap that missed.
    runner->TapWorld({-3, -2});
    EXPECT_EQ(presses, 1);

    // Shown once: neither a second show nor a new load brings it back.
    ad->Show();
    ad->LoadAd(AdRequest{});
    runner->StepSeconds(2);
    EXPECT_FALSE(Drawn("AdInterstitial"));
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdServiceTest, FillRateDecidesWhichLoadsFailWithTheServiceMessage) {
    // The expected fills follow a fixed pattern, not chance: at 0.5 the first load is filled, the
    // second fails, and so on in turn.
    struct Case { float rate; std::vector<bool> filled; };
    for (auto c : {Case{1, {true, true, true, true}}, Case{0, {false, false, false, false}},
                   Case{0.5f, {true, false, true, false}}}) {
        // Each rate begins with a reset network, so its pattern is counted from the first load and
        // not from where the previous rate stopped.
        AdNetwork::Reset();
        AdNetwork::settings().fillRate = c.rate;
        // Without a delay a single step is enough to finish the load.
        AdNetwork::settings().loadDelaySeconds = 0;
        std::vector<bool> got;
        for (size_t i = 0; i < c.filled.size(); ++i) {
            // Emptied for each load, so that front() is the outcome of this ad and not of an
            // earlier one.
            events.clear();
            auto ad = Interstitial();
            ad->LoadAd(AdRequest{});
            runner->Step();
            got.push_back(ad->IsLoaded());
            EXPECT_EQ(events.front(), ad->IsLoaded() ? "loaded" : "failed: No fill");
        }
        EXPECT_EQ(got, c.filled) << "fill rate " << c.rate;
    }
}

TEST_F(AdServiceTest, ADestroyedInterstitialNeverShowsAndItsPendingEventsAreDropped) {
    auto ad = Interstitial();
    ad->LoadAd(AdRequest{});
    runner->StepSeconds(1.1f);
    // The ad is already loaded here, so only Destroy can be what keeps Show from drawing it.
    ad->Destroy();
    ad->Show();
    runner->Step();
    EXPECT_FALSE(Drawn("AdInterstitial"));

    events.clear();
    auto gone = Interstitial();
    gone->LoadAd(AdRequest{});
    // This was the test's only pointer to the ad. The two seconds that follow outlast the delay,
    // yet no handler may run.
    gone.reset();  // the owner let go before the load finished
    runner->StepSeconds(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdServiceTest, HandlersOfADestroyedComponentAreNotCalled) {
    auto ad = Interstitial();
    auto* owner = runner->scene().CreateObject("Owner")->AddComponent<Component>();
    int called = 0;
    // Passing a component ties the handler to that component's life; the recording handler from
    // Interstitial() has no such owner and must survive.
    ad->OnAdLoaded.Add(owner, [&] { ++called; });
    runner->scene().Destroy(owner->gameObject());
    ad->LoadAd(AdRequest{});
    runner->StepSeconds(1.1f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    // The dead owner's handler has been taken off the list, not merely skipped, which leaves the
    // recording one.
    EXPECT_EQ(ad->OnAdLoaded.count(), 1);
}

TEST_F(AdServiceTest, BannerShowsAtTheTopOnceLoadedAndATapOpensAndReturns) {
    MobileAds::Initialize("app-1");
    auto banner = BannerView::Create("unit-b", AdSize::Banner, AdPosition::Top);
    banner->OnAdLoaded.Add([this] { events.push_back("loaded"); });
    banner->OnAdOpening.Add([this] { events.push_back("opening"); });
    banner->OnAdLeavingApplication.Add([this] { events.push_back("leaving"); });
    banner->OnAdClosed.Add([this] { events.push_back("closed"); });
    banner->LoadAd(AdRequest{});
    // Show comes before the load has finished and is remembered: nothing is drawn at 0.5 seconds,
    // but the banner appears by 1.1 without a second call.
    banner->Show();
    runner->StepSeconds(0.5f);
    EXPECT_FALSE(Drawn("AdBanner"));
    runner->StepSeconds(0.6f);
    auto items = runner->drawList().ByObject("AdBanner");
    ASSERT_FALSE(items.empty());
    // The expected centre is 4.65: the top of the view at 5.4, less 0.75 for half the banner's
    // height.
    EXPECT_NEAR(items.front()->transform.t.y, 5.4f - 0.75f, 1e-3);  // its top edge is the screen's
    EXPECT_TRUE(runner->TapObject("AdBanner"));
    runner->Step();
    // One tap yields opening, leaving and closed together, and a single step delivers all three.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));

    banner->Hide();
    runner->Step();
    EXPECT_FALSE(Drawn("AdBanner"));
    // Initialize ran before the banner was created, so it must be the first call on record.
    EXPECT_EQ(AdNetwork::calls().front().operation, "initialize");
    EXPECT_EQ(AdNetwork::calls().front().id, "app-1");
}

TEST_F(AdServiceTest, AnAdOnScreenWhenTheSceneIsReplacedIsDrawnAgainInTheNewScene) {
    auto ad = Interstitial();
    ad->LoadAd(AdRequest{});
    runner->StepSeconds(1.1f);
    ad->Show();
    // The scene is replaced before any step has followed Show, so the ad has to carry over to a
    // scene that did not exist when it was asked for.
    runner->Load("b");
    EXPECT_EQ(runner->scene().name(), "b");
    ad->LoadAd(AdRequest{});  // any call of the service in the new scene drives it on
    runner->Step();
    EXPECT_TRUE(Drawn("AdInterstitial"));
    // Being drawn is not enough: the rebuilt ad must also take taps, or the player could not leave
    // it.
    ASSERT_TRUE(runner->TapObject("AdCloseButton"));
    runner->Step();
    EXPECT_EQ(events.back(), "closed");
}

}  // namespace

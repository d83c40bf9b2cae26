/*
 * Follows the rewarded video from load through countdown to reward and close. There is one shared
 * video object, so the fixture attaches recording handlers to it once and the tests drive it by
 * stepping time. The video closes by itself when its countdown ends, with the reward raised before
 * the close.
 */
#include "ServiceFixture.h"

#include "platform/core/Time.h"
#include "platform/services/RewardBasedVideoAd.h"

namespace {
using namespace pl;

class RewardedVideoTest : public ServiceFixture {
protected:
    // The base constructor has already reset the services, so the instance fetched here belongs to
    // this test.
    RewardedVideoTest() {
        video = RewardBasedVideoAd::Instance();
        video->OnAdLoaded.Add([this] { events.push_back("loaded"); });
        video->OnAdFailedToLoad.Add([this](const std::string& m) { events.push_back("failed: " + m); });
        video->OnAdOpening.Add([this] { events.push_back("opening"); });
        video->OnAdStarted.Add([this] { events.push_back("started"); });
        video->OnAdRewarded.Add([this](const Reward& r) {
            // The cast keeps the text short: 7 gives "rewarded 7 coins" with no decimals.
            events.push_back("rewarded " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        });
        video->OnAdClosed.Add([this] { events.push_back("closed"); });
        video->OnAdLeavingApplication.Add([this] { events.push_back("leaving"); });
    }
    std::shared_ptr<RewardBasedVideoAd> video;
};

TEST_F(RewardedVideoTest, PlaysACountdownThenRewardsAndClosesInThatOrder) {
    AdNetwork::settings().rewardedVideoSeconds = 3;
    AdNetwork::settings().rewardAmount = 7;
    video->LoadAd(AdRequest{}, "unit-r");
    runner->StepSeconds(1.1f);
    ASSERT_TRUE(video->IsLoaded());
    video->Show();
    runner->Step();
    EXPECT_EQ(TextOf("AdRewardedCountdown"), "Reward in 3");
    runner->StepSeconds(1.5f);
    // About 1.5 seconds remain, and the countdown rounds up to 2.
    EXPECT_EQ(TextOf("AdRewardedCountdown"), "Reward in 2");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started"}));
    runner->StepSeconds(1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "rewarded 7 coins", "closed"}));
    EXPECT_FALSE(Drawn("AdRewardedVideo"));
    EXPECT_FALSE(video->IsLoaded());
}

TEST_F(RewardedVideoTest, TheCountdownRunsWhileTheGameIsPaused) {
    // Stops game time. The load delay and the video must both run on real time, or neither would
    // ever finish.
    Time::SetTimeScale(0);
    video->LoadAd(AdRequest{}, "unit-r");
    runner->StepSeconds(1.1f);
    video->Show();
    runner->StepSeconds(5.1f);
    // The scale is global, so it is put back before the test ends.
    Time::SetTimeScale(1);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(RewardedVideoTest, ShowBeforeLoadedAndLoadWhileLoadingChangeNothing) {
    video->Show();
    runner->Step();
    EXPECT_FALSE(Drawn("AdRewardedVideo"));
    video->LoadAd(AdRequest{}, "unit-r");
    video->LoadAd(AdRequest{}, "unit-r");
    runner->StepSeconds(2);
    // A single "loaded" shows two things: the second load joined the one under way, and the early
    // Show was not remembered, or "opening" would follow.
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_EQ(AdNetwork::Count("rewardedVideo", "load"), 2);

    // The video in hand is already filled, so the new rate affects only the load after it has
    // played out.
    AdNetwork::settings().fillRate = 0;
    video->Show();
    runner->StepSeconds(6);
    video->LoadAd(AdRequest{}, "unit-r");
    runner->StepSeconds(2);
    EXPECT_EQ(events.back(), "failed: No fill");
}

}  // namespace

/*
 * Checks that watching a rewarded video to its end adds five hints to the current game, and that
 * videos are requested at the right times. The play scene asks for a video as it starts; the watch
 * button shows it once loaded, and closing it asks for the next. Each test therefore steps past
 * the one-second load before it taps, unless the early or failed case is the point.
 */
#include "AdsFixture.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
using namespace pl;
using adstest::AdsFixture;

class RewardedHintsTest : public AdsFixture {
protected:
    // Presses the watch button and lets the video play to its end.
    void WatchVideo() {
        ASSERT_TRUE(runner->TapObject("WatchVideo"));
        // With the fixture's five-second video this steps 5.2 s, enough to pass its end.
        runner->StepSeconds(AdNetwork::settings().rewardedVideoSeconds + 0.2f);
    }
};

TEST_F(RewardedHintsTest, AWatchedVideoGivesFiveHintsWhateverTheServiceReports) {
    struct Case { double amount; const char* type; const char* line; };
    // The reported amount and type reach only the log line: 10 coins, 1 hint and 2.5 gems are each
    // worth five hints.
    for (auto c : {Case{10, "coins", "User rewarded with: 10 coins"}, Case{1, "hint", "User rewarded with: 1 hint"},
                   Case{2.5, "gems", "User rewarded with: 2.5 gems"}}) {
        LoadPlay();
        AdNetwork::settings().rewardAmount = c.amount;
        AdNetwork::settings().rewardType = c.type;
        runner->StepSeconds(1.2f);
        int before = gm().HintLeft;
        WatchVideo();
        EXPECT_EQ(gm().HintLeft, before + 5) << c.line;
        EXPECT_EQ(PlayerPrefs::GetInt("ClassicEasyHINT"), before + 5) << "stored at once";
        EXPECT_EQ(Log::Count(c.line), 1);
    }
}

TEST_F(RewardedHintsTest, VideoEventsAreLoggedAndEachCloseLoadsTheNextVideoOnce) {
    LoadPlay();
    EXPECT_EQ(AdNetwork::calls()[0].operation, "initialize");  // before the first video load
    EXPECT_EQ(AdNetwork::Count("rewardedVideo", "load"), 1);
    for (int watched = 1; watched <= 3; ++watched) {
        runner->StepSeconds(1.2f);
        WatchVideo();
        // One load at scene start plus one for each close: after the third video the count is 4.
        EXPECT_EQ(AdNetwork::Count("rewardedVideo", "load"), 1 + watched);
    }
    EXPECT_EQ(gm().HintLeft, 2 + 15);
    EXPECT_EQ(Log::Count("HandleRewardBasedVideoOpened event received"), 3);
    EXPECT_EQ(Log::Count("HandleRewardBasedVideoStarted event received"), 3);
}

TEST_F(RewardedHintsTest, TheWatchButtonDoesNothingBeforeTheVideoHasLoaded) {
    LoadPlay();
    runner->StepSeconds(0.5f);
    ASSERT_TRUE(runner->TapObject("WatchVideo"));
    // Covers the rest of the load and a whole five-second video, so a tap that had merely been
    // queued would show up here.
    runner->StepSeconds(7);
    EXPECT_FALSE(Drawn("AdRewardedVideo"));
    EXPECT_EQ(AdNetwork::Count("rewardedVideo", "show"), 0);
    EXPECT_EQ(AdNetwork::Count("rewardedVideo", "load"), 1);  // and no extra request either
    EXPECT_EQ(gm().HintLeft, 2);
}

TEST_F(RewardedHintsTest, AFailedLoadIsOnlyLoggedAndTheNextStartTriesAgain) {
    LoadPlay();
    // Changed while the scene's first request is still waiting, so that request fails.
    AdNetwork::settings().fillRate = 0;
    runner->StepSeconds(1.2f);
    EXPECT_EQ(Log::Count("HandleRewardBasedVideoFailedToLoad event received with message: No fill"), 1);
    ASSERT_TRUE(runner->TapObject("WatchVideo"));
    runner->StepSeconds(6);
    EXPECT_EQ(gm().HintLeft, 2);
    // A failure triggers no retry, and neither does the tap; the count stays at 1 until the scene
    // is loaded again.
    EXPECT_EQ(AdNetwork::Count("rewardedVideo", "load"), 1);

    AdNetwork::settings().fillRate = 1;
    runner->Load("play");
    runner->StepSeconds(1.2f);
    WatchVideo();
    EXPECT_EQ(gm().HintLeft, 7);
}

TEST_F(RewardedHintsTest, AVideoWatchedIntoANewSceneRewardsThatScenesGameOnce) {
    LoadPlay();
    runner->StepSeconds(1.2f);
    ASSERT_TRUE(runner->TapObject("WatchVideo"));
    runner->Load("play");  // the player restarted the level while the video played
    // Outlasts the video. The fixture's gm() looks up the current instance at each call, so the
    // check reads the new scene's game: 2 hints plus a single reward of 5.
    runner->StepSeconds(6);
    EXPECT_EQ(gm().HintLeft, 2 + 5);
    EXPECT_EQ(Log::Count("User rewarded with: 10 coins"), 1);
}

}  // namespace

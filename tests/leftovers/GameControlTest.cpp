/*
 * Runs the kill counter of a level scene from loading to victory, and a full level scene through
 * to the Win scene. The fixture registers two level scenes behind the three of its base class,
 * because the level number comes from the build position. The tests then lower the kills left,
 * through PlayerPrefs or by tapping the target, and look at the victory object, the stored
 * progress and the log lines.
 */
#include "LeftoversFixture.h"

#include "ads/Admobs.h"
#include "ads/AdsLoad.h"
#include "leftovers/GameControl.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Text.h"
#include "scenes/LevelLeftovers.h"

namespace {
using namespace pl;
using leftoverstest::LeftoversFixture;
using namespace pairlink;

// Level scenes sit after three other scenes, so "LV" at build position 3 + n is level n.
class GameControlTest : public LeftoversFixture {
protected:
    // The order of the AddScene calls sets the build positions, so a scene added before or between
    // these would shift the level numbers that the tests expect.
    GameControlTest() {
        runner->engine().AddScene("LV1", [this](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            AddLevelLeftovers(s, {.kill = 2});
        });
        runner->engine().AddScene("LV2", [this](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            auto* admobs = s.CreateObject("Admobs")->AddComponent<Admobs>();
            s.CreateObject("AdsLoad")->AddComponent<AdsLoad>()->Admob = admobs;
            victory = s.CreateObject("Victory");
            victory->SetActive(false);
            control = s.CreateObject("GameControl")->AddComponent<GameControl>();
            // Read when the scene loads, not when it is registered, so a test must set its count
            // before calling Open.
            control->kill = kill;
            control->admobs = admobs;
            control->GameVictory = victory.get();
            control->Killtext = s.CreateObject("KillText")->AddComponent<Text>();
        });
    }
    // The ad settings must be in place before the load, as the scene's ad objects come to life
    // with it.
    void Open(const char* level) {
        AdNetwork::settings().loadDelaySeconds = 0;  // the interstitial is ready on the next frame
        AdNetwork::settings().fillRate = 1;
        runner->Load(level);
    }
    int kill = 0;
    Ref<GameObject> victory;
    Ref<GameControl> control;
};

TEST_F(GameControlTest, NoKillsNeededWinsOnTheFirstFrameAndOnlyOnce) {
    // Build positions: stage, Win, GameOver, then LV1 at 3 and LV2 at 4, which is level 1.
    Open("LV2");
    EXPECT_TRUE(victory->activeSelf());
    EXPECT_EQ(control->levelIndex, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("isFinished1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("startsCount1"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayTime"), 2);  // absent counts as 1
    // The victory condition still holds during these frames, so a second win would show as a
    // PlayTime of 3.
    runner->StepSeconds(2);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayTime"), 2);
    EXPECT_EQ(control->playtime, 2);
    EXPECT_EQ(Log::Count("Leule"), 1);
    EXPECT_EQ(Log::Count("Showroi"), 0);  // the interstitial had not loaded on the first frame
    EXPECT_EQ(control->Killtext->text, "0");
}

TEST_F(GameControlTest, TheLastKillWinsWithTheInterstitialAndAnotherVisitWinsAgain) {
    kill = 2;
    for (int visit = 1; visit <= 2; ++visit) {
        Open("LV2");
        runner->StepFrames(3);
        EXPECT_FALSE(victory->activeSelf());
        // The first visit ends with KillLeft at 0, so showing 2 on the second proves that the
        // count starts afresh with the scene.
        EXPECT_EQ(control->Killtext->text, "2");
        PlayerPrefs::SetInt("KillLeft", 1);
        runner->Step();
        EXPECT_EQ(control->Killtext->text, "1");
        PlayerPrefs::SetInt("KillLeft", 0);
        runner->StepFrames(30);
        EXPECT_TRUE(victory->activeSelf());
        // The log and PlayTime run on across visits: after the second there are two interstitial
        // lines and PlayTime is 3.
        EXPECT_EQ(Log::Count("Showroi"), visit);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayTime"), 1 + visit);
    }
}

TEST_F(GameControlTest, ALevelSceneIsWonByItsTargetAndEndsInTheWinScene) {
    Open("LV1");
    EXPECT_EQ(runner->drawList().ByObject("MissionText").front()->text, "Hit the target");
    ASSERT_TRUE(runner->TapObject("TargetButton"));
    runner->Step();
    EXPECT_EQ(runner->drawList().ByObject("KillText").front()->text, "1");
    ASSERT_TRUE(runner->TapObject("TargetButton"));
    runner->Step();
    // Passes when at least one of the two objects is drawn.
    EXPECT_FALSE(runner->drawList().ByObject("GameVictory").empty() &&
                 runner->drawList().ByObject("Title").empty());
    EXPECT_EQ(Log::Count("Showroi"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isFinished0"), 1);  // LV1 at build position 3
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("MONEY", -1), 0);    // the stat defaults were written
    runner->StepSeconds(3.2f);
    EXPECT_EQ(sceneName(), "Win");
}

}  // namespace

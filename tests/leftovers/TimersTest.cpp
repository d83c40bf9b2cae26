/*
 * Steps timers frame by frame at a quarter of a second to pin down the frame on which they act.
 * Loading a scene already runs one frame, so that frame counts towards each delay. A timer acts
 * once its sum is greater than the delay, not when it is equal.
 */
#include "LeftoversFixture.h"

#include "leftovers/ButtonTimer.h"
#include "leftovers/GameEnd.h"
#include "leftovers/GameOverTimer.h"
#include "leftovers/TextTimer.h"
#include "leftovers/WinTimer.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace {
using namespace pl;
using leftoverstest::LeftoversFixture;
using namespace pairlink;

using TimersTest = LeftoversFixture;

TEST_F(TimersTest, EndTimersAtTheirDefaultsFireOnceTheSummedFrameTimesPassTheirDelay) {
    struct Case { bool win; float seconds; const char* next; };
    for (auto c : {Case{true, 3, "Win"}, Case{false, 5, "GameOver"}}) {
        runner->frameTime = 0.25f;  // exact in binary: the sum reaches the delay exactly
        Stage([&](Scene& s) {
            auto* o = s.CreateObject("Ending");
            o->AddComponent<GameEnd>();
            if (c.win) o->AddComponent<WinTimer>();
            else o->AddComponent<GameOverTimer>();
        });
        // With the loading frame, the summed frame times now equal the delay: not yet past it.
        runner->StepFrames(static_cast<int>(c.seconds / 0.25f) - 1);
        // For the 3 s timer, 11 steps and the loading frame make 12 × 0.25 = 3 s, so nothing has
        // happened yet; the next step brings 3.25 s.
        EXPECT_EQ(sceneName(), "stage") << c.next;
        EXPECT_NE(runner->Find("Ending"), nullptr);
        runner->Step();
        EXPECT_EQ(runner->Find("Ending"), nullptr) << "every object goes with the frame that fires";
        runner->Step();
        EXPECT_EQ(sceneName(), c.next);
    }
}

TEST_F(TimersTest, ShowAndHideTimersActAfterTwoAndThreeSecondsAndStandStillWhilePaused) {
    Ref<GameObject> button;
    Ref<Text> mission;
    runner->frameTime = 0.25f;
    Stage([&](Scene& s) {
        button = s.CreateObject("Continue");
        button->SetActive(false);
        // The timers sit on an active object of their own, since the button is switched off and
        // its components would not run.
        auto* t = s.CreateObject("Timers");
        t->AddComponent<ButtonTimer>()->gameObjects = button.get();
        mission = s.CreateObject("Mission")->AddComponent<Text>();
        mission->text = "Find the door";
        t->AddComponent<TextTimer>()->Missiontext = mission.get();
    });
    runner->Step();  // the loading frame and this one: 0.5 s of the delays
    Time::SetTimeScale(0);
    // At time scale 0 these ten seconds add nothing to the sums, which stay at 0.5 s.
    runner->StepSeconds(10);
    Time::SetTimeScale(1);
    runner->StepFrames(6);  // 2 s
    EXPECT_FALSE(button->activeSelf());
    // The ninth counted frame brings the sum to 2.25 s, past the button's delay of 2 s.
    runner->Step();
    EXPECT_TRUE(button->activeSelf());
    runner->StepFrames(3);  // 3 s
    EXPECT_TRUE(mission->enabled());
    // Frame 13 makes 3.25 s; the timer disables the text component.
    runner->Step();
    EXPECT_FALSE(mission->enabled());
    EXPECT_TRUE(runner->drawList().ByObject("Mission").empty());
}

}  // namespace

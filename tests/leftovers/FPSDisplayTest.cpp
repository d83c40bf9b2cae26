/*
 * Runs the frame-rate display at fixed frame times and checks both its text and its running
 * average. The runner's frameTime stands for the length of a frame, so results do not depend on
 * the speed of the machine.
 */
#include "LeftoversFixture.h"

#include "leftovers/FPSDisplay.h"
#include "platform/ui/Text.h"

namespace {
using namespace pl;
using leftoverstest::LeftoversFixture;
using pairlink::FPSDisplay;

using FPSDisplayTest = LeftoversFixture;

TEST_F(FPSDisplayTest, ReadsTheSmoothedFrameTimeAndRate) {
    struct Case { float frame; const char* shown; };
    for (auto c : {Case{1.0f / 60, "16.7 ms (60 fps)"}, Case{1.0f / 30, "33.3 ms (30 fps)"}}) {
        Ref<Text> text;
        Stage([&](Scene& s) {
            auto* o = s.CreateObject("FPS");
            text = o->AddComponent<Text>();
            o->AddComponent<FPSDisplay>();
        });
        runner->frameTime = c.frame;
        // Each frame closes a tenth of the gap, so after 120 frames about 0.000003 of the starting
        // error is left, far below the one decimal shown.
        runner->StepFrames(120);  // the average has settled
        EXPECT_EQ(text->text, c.shown);
        EXPECT_EQ(runner->drawList().ByObject("FPS").front()->text, c.shown);
    }
}

TEST_F(FPSDisplayTest, TheAverageFollowsAChangeOfRateGradually) {
    Ref<FPSDisplay> fps;
    Stage([&](Scene& s) {
        auto* o = s.CreateObject("FPS");
        o->AddComponent<Text>();
        fps = o->AddComponent<FPSDisplay>();
    });
    runner->frameTime = 1.0f / 60;
    runner->StepFrames(200);
    runner->frameTime = 1.0f / 30;
    // One slow frame moves the average from about 0.01667 s to 0.01833 s.
    runner->Step();
    // One tenth of the way from 1/60 towards 1/30.
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60 + (1.0f / 30 - 1.0f / 60) * 0.1f, 1e-5);
}

}  // namespace

// The small behaviours effect objects carry: timed destruction, destruction once the
// particles are gone, and a steady spin.
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "screens/AudoRotate.h"
#include "screens/AutoDestroy.h"
#include "screens/ParticleAutoDestroy.h"

namespace pairlink {
namespace {

// Runs the effect behaviours in an empty scene on the headless runner, so time passes only as a
// test steps it. The lifetime tests stop a little before a deadline and again a little after it,
// which leaves room for the length of a frame. Passing true to Find includes inactive objects, so
// a hidden object can be told from a destroyed one.
class EffectBehaviourTest : public ::testing::Test {
protected:
    EffectBehaviourTest() {
        runner.engine().AddScene("Fx", [](pl::Scene&) {});
        runner.Load("Fx");
    }
    pl::Scene& scene() { return runner.scene(); }
    pl::HeadlessRunner runner;
};

TEST_F(EffectBehaviourTest, AutoDestroyRemovesItsObjectAfterThreeSecondsEvenWhenHidden) {
    auto* shown = scene().CreateObject("Shown");
    shown->AddComponent<AutoDestroy>();
    auto* hidden = scene().CreateObject("Hidden");
    hidden->AddComponent<AutoDestroy>();
    runner.StepSeconds(1);
    hidden->SetActive(false);  // as a link effect parked under its container
    // 1 + 1.9 = 2.9 s, just short of the three seconds; the 0.2 s step below brings it to 3.1 s.
    runner.StepSeconds(1.9f);
    EXPECT_TRUE(runner.Find("Shown"));
    EXPECT_TRUE(runner.Find("Hidden", true));
    runner.StepSeconds(0.2f);
    EXPECT_FALSE(runner.Find("Shown", true));
    EXPECT_FALSE(runner.Find("Hidden", true));
    runner.Step();
    EXPECT_EQ(scene().AllObjects(true).size(), 0u);  // its timer went with it
}

TEST_F(EffectBehaviourTest, AutoDestroyWaitsGameTimeSoAPauseHoldsIt) {
    auto* o = scene().CreateObject("Burst");
    o->SetActive(false);  // the designer's value is in place before it wakes
    o->AddComponent<AutoDestroy>()->destroyAfterTime = 1;
    o->SetActive(true);
    pl::Time::SetTimeScale(0);
    // Twice the one-second delay passes with the time scale at 0 and must not count; afterwards
    // 0.9 s is too early and 1.1 s is enough.
    runner.StepSeconds(2);
    EXPECT_TRUE(runner.Find("Burst"));
    pl::Time::SetTimeScale(1);
    runner.StepSeconds(0.9f);
    EXPECT_TRUE(runner.Find("Burst"));
    runner.StepSeconds(0.2f);
    EXPECT_FALSE(runner.Find("Burst"));
}

TEST_F(EffectBehaviourTest, ParticleAutoDestroyWaitsForChildSystemsToo) {
    auto* root = scene().CreateObject("Sparks");
    auto* child = scene().CreateObject("Trail", root);
    auto burst = [](pl::GameObject* o, float lifetime) {
        auto* ps = o->AddComponent<pl::ParticleSystem>();
        // Stopped first, so that the lifetime set next holds for the whole burst that Play starts.
        ps->Stop();
        ps->startLifetime = lifetime;
        ps->Play();
        return ps;
    };
    auto* ps = burst(root, 0.3f);
    burst(child, 0.9f);
    root->AddComponent<ParticleAutoDestroy>();

    // 0.5 s falls between the two lifetimes: the root's 0.3 s particles are gone, while the
    // child's 0.9 s ones still hold the object.
    runner.StepSeconds(0.5f);
    EXPECT_FALSE(ps->IsAlive(false));
    EXPECT_TRUE(runner.Find("Sparks"));
    bool gone = runner.StepUntil([&] { return !runner.Find("Sparks"); }, 2);
    EXPECT_TRUE(gone);
    EXPECT_NEAR(pl::Time::time(), 1.0, 0.1);  // 0.9 s of the child's particles and a frame or two
}

TEST_F(EffectBehaviourTest, AudoRotateTurnsCounterClockwiseBySpeedTimesGameTime) {
    auto* o = scene().CreateObject("Ring");
    auto* spin = o->AddComponent<AudoRotate>();
    runner.StepSeconds(1.5f);
    EXPECT_NEAR(o->localRotation(), 15, 0.01);  // default 10 degrees per second
    spin->speed = -90;
    pl::Time::SetTimeScale(0);
    runner.StepSeconds(1);
    EXPECT_NEAR(o->localRotation(), 15, 0.01);
    pl::Time::SetTimeScale(1);
    runner.StepSeconds(1);
    // 15 - 90 × 1 = -75: a negative speed turns clockwise, and the angle is expected signed, not
    // wrapped to 285.
    EXPECT_NEAR(o->localRotation(), -75, 0.01);
}

}  // namespace
}  // namespace pairlink

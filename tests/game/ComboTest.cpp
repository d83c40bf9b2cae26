// The combo widget: a ring that empties over the combo window and ends the combo.
#include <gtest/gtest.h>

#include "game/Combo.h"
#include "game/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pairlink::testing {
namespace {

// Runs the combo widget in a headless scene beside a real GameManager, whose Combo counter is the
// state the two share. A test sets the counter, activates the widget and steps frames: the widget
// picks up the new number on a step, shows it, fires its "combo" trigger and refills the ring. The
// ring then drains over two seconds of scaled time, and when it is empty the widget sets the
// counter back to 0. The widget starts inactive, so the counter must be set before it is
// activated.
class ComboWidget : public ::testing::Test {
protected:
    ComboWidget() {
        runner.engine().AddScene("play", [](pl::Scene& s) {
            s.CreateObject("GameManager")->AddComponent<GameManager>();
            pl::GameObject* obj = s.CreateObject("Combo");
            auto* text = s.CreateObject("Number", obj)->AddComponent<pl::Text>();
            auto* ring = s.CreateObject("Ring", obj)->AddComponent<pl::Image>();
            ring->fillMethod = pl::Image::FillMethod::Radial360;
            obj->AddComponent<pl::Animator>();
            auto* combo = obj->AddComponent<Combo>();
            combo->combo = text;
            combo->circleTimer = ring;
            obj->SetActive(false);
        });
        runner.Load("play");
        // The widget was left inactive by the scene builder, so the search has to include inactive
        // objects.
        widget = runner.Find("Combo", true)->GetComponent<Combo>();
    }
    GameManager& game() { return *GameManager::Instance; }
    // The trigger log is never cleared here, so the count covers all triggers since the scene was
    // loaded.
    int CombosFired() {
        const auto& log = widget->anim->triggerLog();
        return static_cast<int>(std::count(log.begin(), log.end(), "combo"));
    }

    pl::HeadlessRunner runner;
    // Points into the scene held by the runner, so it is good only until another scene is loaded.
    Combo* widget = nullptr;
};

TEST_F(ComboWidget, RingRunsDownAndEndsTheCombo) {
    game().Combo = 2;
    widget->gameObject()->SetActive(true);
    // Activation alone does not read the counter; the step that follows does.
    EXPECT_EQ(widget->currentCombo, 0);
    runner.Step();
    EXPECT_EQ(widget->combo->text, "2");
    EXPECT_EQ(widget->currentCombo, 2);
    EXPECT_EQ(CombosFired(), 1);
    EXPECT_FLOAT_EQ(widget->circleTimer->fillAmount, 1.f);
    runner.StepSeconds(1);
    // Half of the two-second window is gone. The tolerance allows for time passing in whole
    // frames.
    EXPECT_NEAR(widget->circleTimer->fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(game().Combo, 2);
    // Brings the total to 2.05 seconds, just past the window, so the ring is surely empty.
    runner.StepSeconds(1.05f);
    EXPECT_EQ(widget->circleTimer->fillAmount, 0.f);
    EXPECT_EQ(game().Combo, 0);
}

TEST_F(ComboWidget, AnotherLinkRestartsTheRing) {
    game().Combo = 2;
    widget->gameObject()->SetActive(true);
    runner.StepSeconds(1.5f);
    game().Combo = 3;
    runner.Step();
    EXPECT_EQ(CombosFired(), 2);
    EXPECT_FLOAT_EQ(widget->circleTimer->fillAmount, 1.f);
    // Three seconds have now passed since the first link but only 1.5 since the refill, so the
    // combo survives only if the ring really started over.
    runner.StepSeconds(1.5f);
    EXPECT_EQ(game().Combo, 3);
}

TEST_F(ComboWidget, PausedRingStandsStill) {
    game().Combo = 2;
    widget->gameObject()->SetActive(true);
    runner.StepSeconds(0.5f);
    const float fill = widget->circleTimer->fillAmount;
    pl::Time::SetTimeScale(0);
    // Five seconds is far beyond the window, so a ring running on unscaled time would end the
    // combo here.
    runner.StepSeconds(5);
    EXPECT_EQ(widget->circleTimer->fillAmount, fill);
    EXPECT_EQ(game().Combo, 2);
    // The time scale is static, so it is put back before the test ends.
    pl::Time::SetTimeScale(1);
}

TEST_F(ComboWidget, ActivationStartsAfresh) {
    game().Combo = 4;
    widget->gameObject()->SetActive(true);
    runner.StepSeconds(0.5f);
    widget->gameObject()->SetActive(false);
    widget->gameObject()->SetActive(true);
    // No step was taken after the second activation, so the zeros come from switching the object
    // and not from an update.
    EXPECT_EQ(widget->currentCombo, 0);
    EXPECT_EQ(widget->time, 0.f);
}

}  // namespace
}  // namespace pairlink::testing

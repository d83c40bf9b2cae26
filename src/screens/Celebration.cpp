/*
 * Fires timed particle bursts and rewrites the summary text each frame. Enabling it starts the
 * count again.
 */
#include "screens/Celebration.h"

#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace pairlink {

void Celebration::OnEnable() {
    elapsed_ = 0;
    fired_ = 0;
    ShowSummary();
}

void Celebration::Update() {
    // Unscaled time keeps the party going while game time is stopped.
    elapsed_ += pl::Time::unscaledDeltaTime();
    // With the defaults, bursts fall due at 0, 0.45, 0.9 and 1.35 s; the loop catches up after a
    // long frame.
    while (fired_ < bursts && elapsed_ >= every * static_cast<float>(fired_)) {
        for (auto& e : emitters)
            if (pl::ParticleSystem* ps = e.get()) ps->Play();
        ++fired_;
    }
    ShowSummary();
}

void Celebration::ShowSummary() {
    GameManager* gm = GameManager::Instance.get();
    pl::Text* t = summary.get();
    if (!gm || !t) return;
    const int stars = GlobalValue::ModeStars(gm->GameMode, gm->TotalLevel);
    t->text = "Mode total " + std::to_string(gm->Score) + "   Stars " + std::to_string(stars) + " / " +
              std::to_string(3 * gm->TotalLevel);
}

}  // namespace pairlink

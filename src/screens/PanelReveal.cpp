/*
 * Sets the panel's opacity on opening, then raises it each frame until full; OnEnable alone
 * decides, from the end reason, whether Update has work to do.
 */
#include "screens/PanelReveal.h"

#include <algorithm>

#include "game/GameManager.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace pairlink {

void PanelReveal::OnEnable() {
    using Why = GameManager::EndReason;
    GameManager* gm = GameManager::Instance.get();
    waiting_ = gm && (gm->endReason == Why::WrongPick || gm->endReason == Why::SameTileTwice);
    elapsed_ = 0;
    if (pl::CanvasGroup* g = group.get()) g->alpha = waiting_ ? 0.f : 1.f;
}

void PanelReveal::Update() {
    if (!waiting_) return;
    elapsed_ += pl::Time::unscaledDeltaTime();
    // With delay 0.6 and fade 0.2, 0.7 s gives 0.5. A zero fade jumps to full at the delay instead
    // of dividing by zero.
    const float a = fade > 0 ? std::clamp((elapsed_ - delay) / fade, 0.f, 1.f) : (elapsed_ >= delay ? 1.f : 0.f);
    if (pl::CanvasGroup* g = group.get()) g->alpha = a;
    if (a >= 1) waiting_ = false;
}

}  // namespace pairlink

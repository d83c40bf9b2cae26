/*
 * Each frame the widget reads GameManager's Combo, restarts its own clock when that number passes
 * currentCombo, and writes Combo back to 0 once the clock has used up comboTime.
 */
#include "game/Combo.h"

#include <string>

#include "game/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pairlink {

void Combo::Awake() { anim = GetComponent<pl::Animator>(); }

void Combo::OnEnable() {
    currentCombo = 0;
    time = 0;
}

void Combo::Update() {
    time += pl::Time::deltaTime();
    GameManager* gm = GameManager::Instance.get();
    if (gm) {
        if (pl::Text* t = combo.get()) t->text = std::to_string(gm->Combo);
    }
    const int value = gm ? gm->Combo : 0;
    if (currentCombo < value) {
        time = 0;
        currentCombo = value;
        if (pl::Animator* a = anim.get()) a->SetTrigger("combo");
    }
    const float comboTime = gm ? gm->comboTime : 2.f;
    // With comboTime 2, a time of 0.5 fills the ring to 0.75. A window of 0 or less gives 0
    // without dividing.
    const float fill = pl::Clamp01(comboTime > 0 ? 1 - time / comboTime : 0);
    if (pl::Image* ring = circleTimer.get()) ring->fillAmount = fill;
    if (fill == 0 && gm) gm->Combo = 0;
}

}  // namespace pairlink

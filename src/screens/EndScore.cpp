/*
 * Scales the attempt's score by the elapsed share of the count-up, reading the score again on each
 * update so late points still show.
 */
#include "screens/EndScore.h"

#include <algorithm>

#include "game/GameManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace pairlink {
namespace {
int Attempt() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->AttemptScore() : 0;
}
}  // namespace

void EndScore::OnEnable() {
    elapsed_ = 0;
    Show(countSeconds > 0 ? 0 : Attempt());
}

void EndScore::Update() {
    elapsed_ += pl::Time::unscaledDeltaTime();
    const float f = countSeconds > 0 ? std::clamp(elapsed_ / countSeconds, 0.f, 1.f) : 1.f;
    // Adding 0.5 before the cast rounds to the nearest point: 25 points at f = 0.5 show as 13.
    Show(static_cast<int>(static_cast<float>(Attempt()) * f + 0.5f));
}

void EndScore::Show(int value) {
    shown_ = value;
    if (pl::Text* t = label.get()) t->text = prefix + std::to_string(value);
}

}  // namespace pairlink

#include "screens/GUI_UI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/SoundManager.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "screens/MenuManager.h"

namespace pairlink {
namespace {
void SetText(const pl::Ref<pl::Text>& widget, const std::string& text) {
    if (auto* t = widget.get()) t->text = text;
}

void ShowCount(const pl::Ref<pl::Text>& widget, const pl::Ref<pl::CanvasGroup>& button, int count) {
    SetText(widget, std::to_string(count));
    if (auto* g = button.get()) g->alpha = count > 0 ? 1.f : GUI_UI::kSpentAlpha;
}

// A pick in progress is dropped when the board is marked or reshuffled under it.
void DropPick(HandleGameplay& board) {
    if (KuvoItem* picked = board.startItem.get()) picked->UnPicked();
    board.startItem = nullptr;
}
}  // namespace

void GUI_UI::Start() {
    if (auto* c = Combo.get()) c->SetActive(false);
    SetText(timer, "---");
    if (auto* t = timer.get()) timerColor_ = t->color;
}

void GUI_UI::ShowLowTime(int remaining) {
    pl::Text* t = timer.get();
    if (!t) return;
    const bool low = remaining <= lowTime;
    t->color = low ? lowTimeColor : timerColor_;
    pulse_ = low ? pulse_ + pl::Time::deltaTime() : 0;
    const float beat = low ? 1 + 0.18f * std::max(0.f, 1 - 4 * (pulse_ - std::floor(pulse_))) : 1;
    t->gameObject()->visual.scale = {beat, beat};
}

void GUI_UI::Update() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    SetText(level, "Level " + std::to_string(gm->CurrentLevel));
    SetText(score, std::to_string(gm->Score));
    SetText(bestScore, std::to_string(gm->BestScore));
    ShowCount(hint, hintButton, gm->HintLeft);
    ShowCount(swap, swapButton, gm->SwapLeft);
    // Once the attempt is over the combo has nothing left to count: no leftover "0".
    if (gm->AttemptOver())
        if (auto* c = Combo.get()) c->SetActive(false);
    // Outside play the clock, the bar and the combo widget keep their last look.
    if (gm->State != GameManager::GameState::Playing) return;
    const int remaining = ShowClock(*gm);
    ShowLowTime(remaining);
    if (auto* c = Combo.get()) c->SetActive(gm->Combo > 1);
    if (auto* sm = SoundManager::instance.get()) sm->TimerSound(static_cast<float>(remaining), kTimerWarning);
}

int GUI_UI::ShowClock(const GameManager& gm) {
    time = gm.time;
    if (auto* bar = timerBar.get()) {
        pl::Vec3 s = bar->localScale();
        s.x = gm.Timer > 0 ? pl::Clamp01(1 - time / gm.Timer) : 0;
        bar->SetLocalScale(s);
    }
    const int remaining = pl::RoundToInt(gm.Timer - time);  // halves go to the even neighbour
    SetText(timer, std::to_string(remaining));
    return remaining;
}

// The game decides when time is up; the clock shows where it stopped (below zero then).
void GUI_UI::IGameOver() {
    if (GameManager* gm = GameManager::Instance.get()) ShowClock(*gm);
}

void GUI_UI::Hint() {
    GameManager* gm = GameManager::Instance.get();
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!gm || !gm->isPlaying || gm->HintLeft <= 0 || !board) return;
    board->CheckHint();
    gm->HintLeft -= 1;  // spent whether a pair was marked or the board was reshuffled
    DropPick(*board);
}

void GUI_UI::Swap() {
    GameManager* gm = GameManager::Instance.get();
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!gm || !gm->isPlaying || gm->SwapLeft <= 0 || !board) return;
    DropPick(*board);
    board->Swap();
    gm->SwapLeft -= 1;
    if (gm->SwapLeft <= 3 && !GlobalValue::isWatchVideoAds())
        if (MenuManager* menu = MenuManager::Instance.get()) menu->ShowVideoAdsPanel();
}

}  // namespace pairlink

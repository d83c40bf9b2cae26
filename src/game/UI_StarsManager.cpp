/*
 * Eases the bar towards the share of the target earned since the game started, and lights stars by
 * the bar's shown fraction, not by the score itself. IPlay sets the starting score and the target;
 * Update then moves the bar and calls CheckStar until the third star lights. Restore must come
 * after Start and IPlay, which would overwrite what it sets.
 */
#include "game/UI_StarsManager.h"

#include <string>

#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace pairlink {

void UI_StarsManager::Start() {
    for (auto* star : {Star3.get(), Star2.get(), Star1.get()})
        if (star) star->color = colorDisable;
    if (pl::GameObject* bar = StarBar.get()) {
        pl::Vec3 s = bar->localScale();
        bar->SetLocalScale({0, s.y, s.z});
    }
}

void UI_StarsManager::IPlay() {
    GameManager* gm = GameManager::Instance.get();
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!gm || !board) return;
    offet = gm->Score;
    // With 60 tiles and hard at 15 the target is 900 points, and the first star lights at 270.
    maxPoint = static_cast<int>(board->kuvoItems.size()) * hard;
    pl::Log::Info(std::to_string(maxPoint));
}

void UI_StarsManager::Update() {
    GameManager* gm = GameManager::Instance.get();
    pl::GameObject* bar = StarBar.get();
    if (is3Stars || !gm || !bar) return;
    // An empty board gives no target; keep the bar where it is rather than divide by zero.
    if (maxPoint <= 0) return;
    const float target = pl::Clamp01(static_cast<float>(gm->Score - offet) / static_cast<float>(maxPoint));
    pl::Vec3 s = bar->localScale();
    // Continues from the bar's current scale: at speed 10 a frame of 0.02 s closes a fifth of the
    // gap. The clamp stops a long frame from overshooting.
    percent = pl::Lerp(s.x, target, pl::Clamp01(speed * pl::Time::deltaTime()));
    bar->SetLocalScale({percent, s.y, s.z});
    CheckStar();
}

void UI_StarsManager::Restore(int scoreAtStart, int target, float fill, int stars, bool threeStars) {
    offet = scoreAtStart;
    maxPoint = target;
    percent = fill;
    numberStar = stars;
    is3Stars = threeStars;
    if (pl::GameObject* bar = StarBar.get()) {
        const pl::Vec3 s = bar->localScale();
        bar->SetLocalScale({fill, s.y, s.z});
    }
    // Lit again without the third star's reward, which was given when it first lit.
    pl::Image* lit[] = {Star1.get(), Star2.get(), Star3.get()};
    for (int k = 0; k < stars && k < 3; ++k) Light(lit[k]);
}

void UI_StarsManager::Light(pl::Image* star) {
    if (!star) return;
    star->color = colorEnable;
    star->gameObject()->SetLocalScale({2, 2, 2});
}

void UI_StarsManager::CheckStar() {
    // Tested from the top because one frame can pass several thresholds. Setting is3Stars makes
    // Update return early from then on, so the swaps are added once.
    if (percent >= kThreeStars) {
        is3Stars = true;
        if (GameManager* gm = GameManager::Instance.get()) gm->SwapLeft += swapRewardIf3Stars;
        Light(Star3.get());
        Light(Star2.get());
        Light(Star1.get());
        numberStar = 3;
    } else if (percent >= kTwoStars) {
        Light(Star2.get());
        Light(Star1.get());
        numberStar = 2;
    } else if (percent >= kOneStar) {
        Light(Star1.get());
        numberStar = 1;
    }
}

}  // namespace pairlink

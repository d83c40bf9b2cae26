/*
 * Update adds up unscaled time, so the stars keep coming while the time scale is 0, and calls
 * Reveal until done_ is set. Reveal lights the stars that are due and hands their count to
 * GameManager once, at the end.
 */
#include "game/GUI_Success.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/GameSounds.h"
#include "game/UI_StarsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace pairlink {

pl::Image* GUI_Success::StarImage(int i) const {
    const pl::Ref<pl::Image>* stars[] = {&Star1, &Star2, &Star3};
    return stars[i]->get();
}

void GUI_Success::Start() {
    for (int i = 2; i >= 0; --i)
        if (pl::Image* img = StarImage(i)) img->color = colorDisable;
}

void GUI_Success::Update() {
    elapsed_ += pl::Time::unscaledDeltaTime();
    if (!done_) Reveal();
    // Each lit star settles back to its size after its pop.
    for (int i = 0; i < lit_; ++i)
        if (pl::Image* img = StarImage(i)) {
            pl::Vec2& s = img->gameObject()->visual.scale;
            // From 1.35 a star is back at size 1 after 0.175 s; max stops it there.
            s.x = s.y = std::max(1.f, s.x - 2.f * pl::Time::unscaledDeltaTime());
        }
}

void GUI_Success::Reveal() {
    // The bar keeps following the last points for a moment, so each star asks it afresh.
    const UI_StarsManager* bar = gameObject()->scene()->FindObjectOfType<UI_StarsManager>();
    const int earned = std::clamp(bar ? bar->numberStar : 0, 1, 3);
    // With the defaults, 0.8 s gives 0.45 / 0.4 = 1.125, cut to 1, plus 1: two stars are due.
    const int due = std::min(3, static_cast<int>((elapsed_ - firstDelay) / interval) + 1);
    // The cast cuts toward zero, so due is already 1 before firstDelay; the second test holds the
    // first star back. After a long frame the loop lights several.
    while (lit_ < due && elapsed_ >= firstDelay) {
        if (lit_ >= earned) {
            done_ = true;
            break;
        }
        if (pl::Image* img = StarImage(lit_)) {
            img->color = colorEnable;
            img->gameObject()->visual.scale = {1.35f, 1.35f};
        }
        PlaySfx(std::string("star"));
        ++lit_;
        if (lit_ == 3) {
            if (pl::CanvasGroup* note = reward.get()) note->alpha = 1;
            done_ = true;
        }
    }
    if (done_)
        if (GameManager* gm = GameManager::Instance.get()) gm->RecordLevelStars(lit_);
}

}  // namespace pairlink

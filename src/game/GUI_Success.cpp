#include "game/GUI_Success.h"

#include "game/UI_StarsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace pairlink {

void GUI_Success::Start() {
    auto paint = [](pl::Ref<pl::Image>& star, pl::Color c) {
        if (pl::Image* img = star.get()) img->color = c;
    };
    paint(Star3, colorDisable);
    paint(Star2, colorDisable);
    paint(Star1, colorDisable);
    const UI_StarsManager* stars = gameObject()->scene()->FindObjectOfType<UI_StarsManager>();
    const int n = stars ? stars->numberStar : 0;
    if (n == 2) {
        paint(Star2, colorEnable);
        paint(Star1, colorEnable);
    } else if (n == 3) {
        paint(Star3, colorEnable);
        paint(Star2, colorEnable);
        paint(Star1, colorEnable);
        if (pl::CanvasGroup* note = reward.get()) note->alpha = 1;
    } else {
        // Clearing a board always earns the first star on the panel, even before the bar got there.
        paint(Star1, colorEnable);
    }
}

}  // namespace pairlink

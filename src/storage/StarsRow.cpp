#include "storage/StarsRow.h"

namespace pairlink {

int StarsRow::LitCount() const {
    const pl::SpriteRenderer* p = picture.get();
    if (!p) return 0;
    if (p->sprite == settings.ThreeStars) return 3;
    if (p->sprite == settings.TwoStars) return 2;
    if (p->sprite == settings.OneStar) return 1;
    return 0;
}

// In the interface pass, after the frame's changes and before the frame is drawn.
void StarsRow::OnGUI() {
    const int n = LitCount();
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto* s = stars[i].get()) s->sprite = static_cast<int>(i) < n ? lit : unlit;
}

}  // namespace pairlink

#include "platform/ui/Widget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace pl {

Vec2 Widget::WorldMin() const {
    Affine2 m = gameObject()->localToWorld();
    Vec2 a = m.Apply({-pivot.x * size.x, -pivot.y * size.y});
    Vec2 b = m.Apply({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}

Vec2 Widget::WorldMax() const {
    Affine2 m = gameObject()->localToWorld();
    Vec2 a = m.Apply({-pivot.x * size.x, -pivot.y * size.y});
    Vec2 b = m.Apply({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

Vec2 Widget::WorldCenter() const { return (WorldMin() + WorldMax()) * 0.5f; }

bool Widget::Contains(Vec2 p) const {
    Vec2 lo = WorldMin(), hi = WorldMax();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

float Widget::GroupAlpha() const {
    float a = 1;
    for (GameObject* o = gameObject(); o; o = o->parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

bool Widget::GroupBlocksRaycasts() const {
    for (GameObject* o = gameObject(); o; o = o->parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

bool Widget::GroupInteractable() const {
    for (GameObject* o = gameObject(); o; o = o->parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace pl

/*
 * Works out where a widget's rectangle lies in the world and on the view, and what the canvas
 * groups around it do to it. Nothing is cached: each call reads the object's current transform,
 * the camera's view and the groups again, so results follow any move at once.
 */
#include "platform/ui/Widget.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace pl {

Vec2 Widget::WorldMin() const {
    Affine2 m = gameObject()->localToWorld();
    // The pivot is the fraction of the size lying left of and below the object's position: size
    // 100 with pivot 0.5 runs from -50 to 50, with pivot 0 from 0 to 100.
    Vec2 a = m.Apply({-pivot.x * size.x, -pivot.y * size.y});
    Vec2 b = m.Apply({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
    // A negative scale swaps the two corners, so the smaller value is picked on each axis.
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

namespace {
// The seen rectangle has the world rectangle's size times the view's zoom, centred where the
// view shows the world centre (pictures stay upright, so the sides do not swap).
void SeenRect(const Widget& w, Vec2& lo, Vec2& hi) {
    lo = w.WorldMin();
    hi = w.WorldMax();
    const WorldView view = Camera::CurrentWorldView();
    if (view.identity() || !Camera::InWorldView(w.gameObject())) return;
    // With zoom 1.5 a rectangle 200 wide gets a half width of 150 and is seen 300 wide.
    const Vec2 c = view.Show((lo + hi) * 0.5f), half = (hi - lo) * (0.5f * view.zoom);
    lo = c - half;
    hi = c + half;
}
}  // namespace

Vec2 Widget::SeenMin() const {
    Vec2 lo, hi;
    SeenRect(*this, lo, hi);
    return lo;
}

Vec2 Widget::SeenMax() const {
    Vec2 lo, hi;
    SeenRect(*this, lo, hi);
    return hi;
}

bool Widget::SeenContains(Vec2 p) const {
    Vec2 lo, hi;
    SeenRect(*this, lo, hi);
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

float Widget::GroupAlpha() const {
    float a = 1;
    // The walk starts at the widget's own object. Nested groups multiply, so 0.5 inside 0.5 gives
    // 0.25, and a disabled group counts as absent.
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

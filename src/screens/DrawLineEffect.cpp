/*
 * Shows the last link path with up to three line renderers. Awake applies the shared look; each
 * enabling detaches the object from its parent, draws the current path and starts the coroutine
 * that parks it again.
 */
#include "screens/DrawLineEffect.h"

#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "screens/LinkPath.h"

namespace pairlink {

void DrawLineEffect::Awake() {
    for (auto* lr : {lr1.get(), lr2.get(), lr3.get()}) {
        if (!lr) continue;
        lr->startColor = material.startColor;
        lr->endColor = material.endColor;
        lr->sortingOrder = material.sortingOrder;
        lr->startWidth = lr->endWidth = width;
    }
}

void DrawLineEffect::OnEnable() {
    gameObject()->SetParent(nullptr, true);
    DrawLine();
    StartCoroutine(DelayCo());
}

void DrawLineEffect::DrawLine() {
    pl::LineRenderer* lines[] = {lr1.get(), lr2.get(), lr3.get()};
    // All lines go off first, so a short path shows no segment left from a longer one.
    for (auto* lr : lines)
        if (lr) lr->SetEnabled(false);
    int segments = LinkPath::numberLine();
    const auto& points = LinkPath::Points();
    // Segment i joins points i and i + 1, so three segments need four points. Indexing lines
    // relies on Drawable refusing more than three.
    if (!LinkPath::Drawable(segments) || points.size() < static_cast<size_t>(segments) + 1) return;
    for (int i = 0; i < segments; ++i) {
        pl::LineRenderer* lr = lines[i];
        if (!lr) continue;
        lr->SetPositionCount(2);
        lr->SetPosition(0, {points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y, 0});
        lr->SetPosition(1, {points[static_cast<size_t>(i) + 1].x, points[static_cast<size_t>(i) + 1].y, 0});
        lr->SetEnabled(true);
    }
}

pl::Task DrawLineEffect::DelayCo() { co_await LinkPath::ParkAfter(gameObject(), duration); }

}  // namespace pairlink

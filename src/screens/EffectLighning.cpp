/*
 * Draws the whole link path as one continuous line, then parks the object after a fixed time. Each
 * enabling detaches it and reads the path anew.
 */
#include "screens/EffectLighning.h"

#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "screens/LinkPath.h"

namespace pairlink {

void EffectLighning::OnEnable() {
    gameObject()->SetParent(nullptr, true);
    CreateEffect();
    StartCoroutine(DelayCo());
}

void EffectLighning::CreateEffect() {
    pl::LineRenderer* lr = lightning.get();
    int segments = LinkPath::numberLine();
    const auto& points = LinkPath::Points();
    if (!lr || !LinkPath::Drawable(segments) || points.size() < static_cast<size_t>(segments) + 1) return;
    // A path of three segments has four points, so the loop includes the index equal to segments.
    lr->SetPositionCount(segments + 1);
    for (int i = 0; i <= segments; ++i) lr->SetPosition(i, {points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y, kDepth});
}

pl::Task EffectLighning::DelayCo() { co_await LinkPath::ParkAfter(gameObject(), kShowSeconds); }

}  // namespace pairlink

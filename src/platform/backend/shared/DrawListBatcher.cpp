/*
 * Walks a draw list once and hands each item to the mesher for its kind, all of which append to
 * the same RenderFrame, so list order becomes drawing order. Pictures that cover the view are
 * enlarged on the way when the window has bars.
 */
#include "platform/backend/shared/DrawListBatcher.h"

#include "platform/backend/shared/RenderAssets.h"
#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"

namespace pl::gfx {

// The white texel's page and position are read here, once, so the atlases must already be placed.
DrawListBatcher::DrawListBatcher(RenderAssets& assets)
    : sprites_(assets.atlases()),
      text_(assets.glyphs(), assets.book()),
      lines_(assets.atlases().whitePage(), assets.atlases().whiteUv().x, assets.atlases().whiteUv().y) {}

bool DrawListBatcher::FillsView(const DrawItem& item, const RenderView& view) {
    if (item.kind != DrawItem::Kind::Sprite || item.fillMethod != 0) return false;
    // Axis-aligned corners only; a rotated picture is never a backdrop.
    const Affine2& m = item.transform;
    // With these two terms near zero the picture is a box around m.t, |a.x| wide and |b.y| high.
    if (std::fabs(m.a.y) > 1e-4f || std::fabs(m.b.x) > 1e-4f) return false;
    // One hundredth of the half height: with a half height of 5, an edge may fall short by 0.05.
    const float tolerance = 0.01f * view.halfHeight;
    const float x0 = m.t.x - std::fabs(m.a.x) / 2, x1 = m.t.x + std::fabs(m.a.x) / 2;
    const float y0 = m.t.y - std::fabs(m.b.y) / 2, y1 = m.t.y + std::fabs(m.b.y) / 2;
    return x0 <= view.centre.x - view.halfWidth + tolerance && x1 >= view.centre.x + view.halfWidth - tolerance &&
           y0 <= view.centre.y - view.halfHeight + tolerance && y1 >= view.centre.y + view.halfHeight - tolerance;
}

void DrawListBatcher::Build(const DrawList& list, const RenderView& view, RenderFrame& out) {
    out.Clear();
    out.clearColor = list.background;
    const float ppw = view.pixelsPerWorld();
    const float widen = std::max(view.windowScaleX(), view.windowScaleY());
    // The small margin keeps rounding in the window scale from counting as bars.
    const bool bars = widen > 1.0005f;
    for (const DrawItem& item : list.items()) {
        out.clipping = true;
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
                if (bars && FillsView(item, view)) {
                    // Scaled about the view's centre so that it reaches the window's edges.
                    DrawItem wide = item;
                    // The translation holds the centre still: with centre 2 and widen 1.25 it is
                    // -0.5, and 2 * 1.25 - 0.5 is 2 again.
                    wide.transform = Affine2{{widen, 0}, {0, widen}, view.centre - view.centre * widen} * item.transform;
                    wide.size = item.size * widen;
                    out.clipping = false;
                    sprites_.Add(wide, out);
                } else {
                    sprites_.Add(item, out);
                }
                break;
            case DrawItem::Kind::Text: text_.Add(item, ppw, out); break;
            case DrawItem::Kind::Line: lines_.Add(item, ppw, out); break;
        }
    }
}

}  // namespace pl::gfx

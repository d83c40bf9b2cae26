/*
 * Sorts a frame's draw items by kind and hands each to the mesher for it. All three meshers append
 * to the same output frame in list order, so the drawing order survives the split.
 */
#include "platform/backend/desktop/DrawListBatcher.h"

#include "platform/backend/desktop/RenderAssets.h"
#include "platform/render/DrawList.h"

namespace pl::gfx {

DrawListBatcher::DrawListBatcher(RenderAssets& assets)
    : sprites_(assets.atlases()),
      text_(assets.glyphs(), assets.book()),
      lines_(assets.atlases().whitePage(), assets.atlases().whiteUv().x, assets.atlases().whiteUv().y) {}

void DrawListBatcher::Build(const DrawList& list, const RenderView& view, RenderFrame& out) {
    out.Clear();
    out.clearColor = list.background;
    const float ppw = view.pixelsPerWorld();
    // Text and lines also need the pixels-per-world scale; sprites are meshed without it.
    for (const DrawItem& item : list.items()) {
        switch (item.kind) {
            case DrawItem::Kind::Sprite: sprites_.Add(item, out); break;
            case DrawItem::Kind::Text: text_.Add(item, ppw, out); break;
            case DrawItem::Kind::Line: lines_.Add(item, ppw, out); break;
        }
    }
}

}  // namespace pl::gfx

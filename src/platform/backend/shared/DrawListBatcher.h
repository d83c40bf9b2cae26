#pragma once
#include "platform/backend/shared/LineMesher.h"
#include "platform/backend/shared/RenderFrame.h"
#include "platform/backend/shared/RenderView.h"
#include "platform/backend/shared/SpriteMesher.h"
#include "platform/backend/shared/TextMesher.h"

namespace pl {
class DrawList;
struct DrawItem;
}

namespace pl::gfx {

class RenderAssets;

// The CPU half of the renderer: a frame's draw list in drawing order becomes vertex and
// index arrays in as few batches as the texture pages allow (one when every picture and
// letter shares a page). No GL in here, so it can be measured and tested without a window.
// A picture that fills the whole view (a backdrop, a panel's dimmer) is widened, about the
// view's centre, to fill the bars of a window that is not 16:9 as well, so the letterbox
// shows the scene's own background instead of bare colour.
class DrawListBatcher {
public:
    explicit DrawListBatcher(RenderAssets& assets);
    void Build(const DrawList& list, const RenderView& view, RenderFrame& out);

    // Whether the item is a picture that covers the whole view.
    static bool FillsView(const DrawItem& item, const RenderView& view);

private:
    SpriteMesher sprites_;
    TextMesher text_;
    LineMesher lines_;
};

}  // namespace pl::gfx

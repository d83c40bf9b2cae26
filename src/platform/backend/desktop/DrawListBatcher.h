#pragma once
#include "platform/backend/desktop/LineMesher.h"
#include "platform/backend/desktop/RenderFrame.h"
#include "platform/backend/desktop/RenderView.h"
#include "platform/backend/desktop/SpriteMesher.h"
#include "platform/backend/desktop/TextMesher.h"

namespace pl {
class DrawList;
}

namespace pl::gfx {

class RenderAssets;

// The CPU half of the renderer: a frame's draw list in drawing order becomes vertex and
// index arrays in as few batches as the texture pages allow (one when every picture and
// letter shares a page). No GL in here, so it can be measured and tested without a window.
class DrawListBatcher {
public:
    explicit DrawListBatcher(RenderAssets& assets);
    void Build(const DrawList& list, const RenderView& view, RenderFrame& out);

private:
    SpriteMesher sprites_;
    TextMesher text_;
    LineMesher lines_;
};

}  // namespace pl::gfx

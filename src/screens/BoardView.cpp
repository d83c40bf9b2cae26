#include "screens/BoardView.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace pairlink {

void BoardView::FreeArea(pl::Vec2& lo, pl::Vec2& hi) const {
    const pl::Vec2 safeLo = pl::Screen::SafeMin(), safeHi = pl::Screen::SafeMax();
    if (pl::Screen::portrait()) {
        lo = {safeLo.x + portraitSide, safeLo.y + portraitBottom};
        hi = {safeHi.x - portraitSide, safeHi.y - portraitTop};
        return;
    }
    lo = landscapeArea * -0.5f;
    hi = landscapeArea * 0.5f;
}

void BoardView::Update() {
    pl::Camera* camera = GetComponent<pl::Camera>();
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!camera) return;
    if (!board || !board->gameObject()->activeInHierarchy()) {
        camera->worldView = {};
        return;
    }
    const BoardGeometry geometry(*board);
    const float pitch = geometry.pitch();
    if (!(pitch > 0)) return;
    // The board as built, in world units, and the room it may take on the screen.
    const pl::Vec2 built{static_cast<float>(geometry.columns()) * pitch, static_cast<float>(geometry.rows()) * pitch};
    pl::Vec2 lo, hi;
    FreeArea(lo, hi);
    const pl::Vec2 room = (hi - lo) / pl::Canvas::kUnitsPerWorldUnit;
    const pl::Vec2 centre = (lo + hi) * (0.5f / pl::Canvas::kUnitsPerWorldUnit);

    pl::WorldView view;
    if (pl::Screen::portrait()) {
        // Turned or as built, whichever shows larger tiles.
        const float asBuilt = std::min(room.x / built.x, room.y / built.y);
        const float turned = std::min(room.x / built.y, room.y / built.x);
        view.turned = turned > asBuilt;
        view.zoom = std::max(asBuilt, turned);
        view.offset = centre;
    } else {
        // Landscape boards were built for their place on the full canvas; a safe area smaller
        // than the canvas shrinks the whole screen into it, the HUD (ArrangeHud) and the board alike.
        const pl::Vec2 safeLo = pl::Screen::SafeMin(), safeHi = pl::Screen::SafeMax();
        const pl::Vec2 canvas = pl::Screen::CanvasSize(), safe = safeHi - safeLo;
        view.zoom = std::min({1.f, safe.x / canvas.x, safe.y / canvas.y});
        view.offset = (safeLo + safeHi) * (0.5f / pl::Canvas::kUnitsPerWorldUnit);
    }
    if (view.zoom <= 0) view = {};
    camera->worldView = view;
}

}  // namespace pairlink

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
    lo = {std::max(-landscapeArea.x / 2, safeLo.x), std::max(-landscapeArea.y / 2, safeLo.y)};
    hi = {std::min(landscapeArea.x / 2, safeHi.x), std::min(landscapeArea.y / 2, safeHi.y)};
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
        view.turned = built.x > built.y;
        const pl::Vec2 seen = view.turned ? pl::Vec2{built.y, built.x} : built;
        view.zoom = std::min(room.x / seen.x, room.y / seen.y);
        view.offset = centre;
    } else {
        // Landscape boards were built for their area; only a safe area that cuts into it
        // shrinks and moves them.
        const pl::Vec2 full = landscapeArea / pl::Canvas::kUnitsPerWorldUnit;
        view.zoom = std::min({1.f, room.x / std::min(full.x, built.x), room.y / std::min(full.y, built.y)});
        if (view.zoom < 1) view.offset = centre;
    }
    if (view.zoom <= 0) view = {};
    camera->worldView = view;
}

}  // namespace pairlink

/*
 * Converts between board cells and world positions using the top-left cell's centre and a single
 * pitch for both axes. The constructor reads these once, so an existing geometry does not follow
 * later changes to the board's layout or transform, whereas tile queries go to the board's model
 * on each call.
 */
#include "board/BoardGeometry.h"

#include <cmath>

#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"

namespace pairlink {

BoardGeometry::BoardGeometry(const HandleGameplay& board) {
    const HandleGameplay::Size size = board.size();
    rows_ = size.rows;
    cols_ = size.columns;
    const pl::GameObject* obj = board.gameObject();
    const pl::Affine2 m = obj->localToWorld();
    if (const pl::GridLayoutGroup* grid = obj->GetComponent<pl::GridLayoutGroup>()) {
        topLeft_ = m.Apply(grid->CellPosition(0, rows_ * cols_));
        // Cell edge plus gap, in world units: 35 + 5 at scale 2 gives 80.
        pitch_ = (grid->cellSize.x + grid->spacing.x) * m.ScaleX();
    } else {
        topLeft_ = board.minPoint;
        pitch_ = board.distance2items;
    }
}

pl::Vec2 BoardGeometry::World(Cell cell) const {
    return {topLeft_.x + static_cast<float>(cell.col) * pitch_, topLeft_.y - static_cast<float>(cell.row) * pitch_};
}

Cell BoardGeometry::CellAt(pl::Vec2 world) const {
    // Keeps a zero pitch out of the divisions; written as a negation, it also rejects NaN.
    if (!(pitch_ > 0)) return {};
    // Rounding picks the nearest centre: 1.4 pitches gives 1, and -0.6 gives -1, in the ring.
    return {static_cast<int>(std::lround((topLeft_.y - world.y) / pitch_)),
            static_cast<int>(std::lround((world.x - topLeft_.x) / pitch_))};
}

// Both read the board's model: a tile sliding under gravity already holds the cell it goes to.
KuvoItem* BoardGeometry::TileAt(const HandleGameplay& board, Cell cell) const {
    return board.TileOf(board.model.TileAt(cell));
}

std::vector<int> BoardGeometry::Snapshot(const HandleGameplay& board) const { return board.model.Snapshot(); }

}  // namespace pairlink

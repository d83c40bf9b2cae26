#pragma once
#include <vector>

#include "board/model/Cell.h"
#include "platform/core/Math.h"

namespace pairlink {

class HandleGameplay;
class KuvoItem;

// Where a board's cells lie in the world, read from its grid layout and transform, so it
// holds before the game starts and after tiles have left.
class BoardGeometry {
public:
    explicit BoardGeometry(const HandleGameplay& board);

    int rows() const { return rows_; }
    int columns() const { return cols_; }
    float pitch() const { return pitch_; }   // world units between neighbouring cell centres
    pl::Vec2 topLeft() const { return topLeft_; }

    pl::Vec2 World(Cell cell) const;
    Cell CellAt(pl::Vec2 world) const;  // the nearest cell, ring and beyond included
    bool OnBoard(Cell cell) const { return cell.row >= 0 && cell.row < rows_ && cell.col >= 0 && cell.col < cols_; }

    // The tile of the board standing in the cell (or sliding to it), or nullptr.
    KuvoItem* TileAt(const HandleGameplay& board, Cell cell) const;
    // The pictures on the board, row after row: the tile's ID, or -1 for an empty cell.
    std::vector<int> Snapshot(const HandleGameplay& board) const;

private:
    int rows_ = 0, cols_ = 0;
    float pitch_ = 0;
    pl::Vec2 topLeft_;
};

}  // namespace pairlink

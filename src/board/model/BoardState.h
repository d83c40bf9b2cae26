#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board/model/Cell.h"

namespace pairlink {

// What a tile shows and carries. Tiles match by id; picture says which image it shows.
struct TileContent {
    int32_t id = 0;
    int32_t picture = 0;
    bool locked = false;
    bool explosion = false;
    bool operator==(const TileContent&) const = default;
};

// One tile of the board model, in board order (the order the board lists its tiles in).
struct TileState {
    TileContent content;
    Cell cell;             // where it stands, or where it is sliding to under gravity
    bool onBoard = false;  // false once it has left
    bool operator==(const TileState&) const = default;
};

// The board as plain data: its size, its tiles in board order and which tile stands in
// each cell. Copyable and comparable, so a solver can keep, hash and compare positions.
class BoardState {
public:
    BoardState() = default;
    BoardState(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return cols_; }
    bool OnBoard(Cell c) const { return c.row >= 0 && c.row < rows_ && c.col >= 0 && c.col < cols_; }

    // Adds a tile in the next board position; the cell must be on the board and free.
    int AddTile(Cell cell, TileContent content);
    const std::vector<TileState>& tiles() const { return tiles_; }
    const TileState& tile(int index) const { return tiles_[static_cast<size_t>(index)]; }
    int tileCount() const { return static_cast<int>(tiles_.size()); }
    int tilesLeft() const { return left_; }

    // The tile standing in the cell, or -1 (ring cells and cells off the board give -1).
    int TileAt(Cell c) const;
    // The pictures' ids row after row, -1 for an empty cell.
    std::vector<int> Snapshot() const;

    // A tile leaves the board (a link, an explosion); it keeps its last cell for the record.
    void Remove(int index);
    // A tile that left comes back to its last cell, which must be free (undoing a move).
    void Restore(int index);
    // A locked tile's lock comes off.
    void Unlock(int index) { tiles_[static_cast<size_t>(index)].content.locked = false; }
    // Gives a tile new content (a reshuffle, a drawn board).
    void SetContent(int index, TileContent content) { tiles_[static_cast<size_t>(index)].content = content; }
    // Moves a tile to a free cell (gravity).
    void MoveTile(int index, Cell to);

    // Whether some two tiles on the board share an id.
    bool SharesAnyPicture() const;

    // A compact key of the position (size, then each cell's tile content), equal for equal
    // positions whichever tiles stand where; and its hash.
    std::string Key() const;
    size_t Hash() const;

    bool operator==(const BoardState& o) const { return rows_ == o.rows_ && cols_ == o.cols_ && tiles_ == o.tiles_; }

    // The padded grid the searches walk: two cells more on every side, the inner one the
    // free ring, the outer one a wall. Each entry is a tile index, kFree or kWall.
    static constexpr int16_t kFree = -1, kWall = -2;
    int stride() const { return cols_ + 4; }
    int Padded(Cell c) const { return (c.row + 2) * stride() + c.col + 2; }
    Cell Unpadded(int p) const { return {p / stride() - 2, p % stride() - 2}; }
    int16_t At(int padded) const { return grid_[static_cast<size_t>(padded)]; }

private:
    int rows_ = 0, cols_ = 0, left_ = 0;
    std::vector<TileState> tiles_;
    std::vector<int16_t> grid_;
};

}  // namespace pairlink

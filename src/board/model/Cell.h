#pragma once

namespace pairlink {

// A cell of a board: row 0 is the top row, column 0 the leftmost. The ring around the
// board is row -1 or rows, column -1 or columns.
struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

// The four ways a segment runs, as the player sees the board (up is towards row 0).
enum class Direction : int { Right = 0, Left = 1, Up = 2, Down = 3 };

inline bool Horizontal(Direction d) { return d == Direction::Right || d == Direction::Left; }
inline int RowStep(Direction d) { return d == Direction::Up ? -1 : d == Direction::Down ? 1 : 0; }
inline int ColStep(Direction d) { return d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0; }

}  // namespace pairlink

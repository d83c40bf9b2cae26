#pragma once

namespace pairlink {

// A tile of a level kept in the store, in board order: whether it is still on the board,
// the cell it holds, its picture (id, and its place in the level's picture set) and its
// lock and explosion mark.
struct SavedTile {
    bool onBoard = false;
    int row = 0, col = 0;
    int id = 0;
    int sprite = 0;
    bool locked = false, explosion = false;
    bool operator==(const SavedTile&) const = default;
};

}  // namespace pairlink

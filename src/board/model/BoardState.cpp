/*
 * Keeps two records of one position in step: a tile list that never shrinks, so an index stays
 * valid after its tile leaves, and a padded grid holding the index of the tile in each cell.
 * Adding, removing, restoring and moving update the grid and the tile's own state, and the count
 * of tiles left where it changes. Key and Hash read the board through the grid, so tile order does
 * not affect them, while operator== does compare that order.
 */
#include "board/model/BoardState.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace pairlink {

BoardState::BoardState(int rows, int columns)
    : rows_(std::max(0, rows)), cols_(std::max(0, columns)),
      grid_(static_cast<size_t>((rows_ + 4) * (cols_ + 4)), kWall) {
    // Opens the board and the ring around it; the outermost band stays kWall, so a walk along a
    // line stops there without a bounds check. A 7 by 16 board has 11 * 20 = 220 entries, of which
    // 9 * 18 = 162 become free.
    for (int r = -1; r <= rows_; ++r)
        for (int c = -1; c <= cols_; ++c) grid_[static_cast<size_t>(Padded({r, c}))] = kFree;
}

int BoardState::AddTile(Cell cell, TileContent content) {
    assert(OnBoard(cell) && TileAt(cell) < 0);
    const int index = static_cast<int>(tiles_.size());
    tiles_.push_back({content, cell, true});
    grid_[static_cast<size_t>(Padded(cell))] = static_cast<int16_t>(index);
    ++left_;
    return index;
}

// A board cell holds a tile index or kFree, which is itself -1, so kWall's -2 never gets out.
int BoardState::TileAt(Cell c) const { return OnBoard(c) ? grid_[static_cast<size_t>(Padded(c))] : -1; }

std::vector<int> BoardState::Snapshot() const {
    std::vector<int> ids(static_cast<size_t>(rows_ * cols_), -1);
    for (const TileState& t : tiles_)
        if (t.onBoard) ids[static_cast<size_t>(t.cell.row * cols_ + t.cell.col)] = t.content.id;
    return ids;
}

void BoardState::Remove(int index) {
    TileState& t = tiles_[static_cast<size_t>(index)];
    if (!t.onBoard) return;
    t.onBoard = false;
    // The tile's cell field is left alone, because Restore puts the tile back from it.
    grid_[static_cast<size_t>(Padded(t.cell))] = kFree;
    --left_;
}

void BoardState::Restore(int index) {
    TileState& t = tiles_[static_cast<size_t>(index)];
    if (t.onBoard) return;
    assert(TileAt(t.cell) < 0);
    t.onBoard = true;
    grid_[static_cast<size_t>(Padded(t.cell))] = static_cast<int16_t>(index);
    ++left_;
}

void BoardState::MoveTile(int index, Cell to) {
    TileState& t = tiles_[static_cast<size_t>(index)];
    assert(t.onBoard && OnBoard(to));
    // Must come before the assert below, which would find the tile itself in its own cell.
    if (t.cell == to) return;
    assert(TileAt(to) < 0);
    grid_[static_cast<size_t>(Padded(t.cell))] = kFree;
    grid_[static_cast<size_t>(Padded(to))] = static_cast<int16_t>(index);
    t.cell = to;
}

bool BoardState::SharesAnyPicture() const {
    std::unordered_set<int32_t> seen;
    for (const TileState& t : tiles_)
        if (t.onBoard && !seen.insert(t.content.id).second) return true;
    return false;
}

std::string BoardState::Key() const {
    std::string key;
    key.reserve(static_cast<size_t>(8 + rows_ * cols_ * 5));
    auto put32 = [&](int32_t v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put32(rows_);
    put32(cols_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            const int t = TileAt({r, c});
            if (t < 0) {
                key.push_back('\0');
                continue;
            }
            const TileContent& tc = tiles_[static_cast<size_t>(t)].content;
            // Bit 0 is set for every tile, so this byte can't be mistaken for an empty cell's
            // zero. The picture is left out, since tiles match by id.
            key.push_back(static_cast<char>(1 | (tc.locked ? 2 : 0) | (tc.explosion ? 4 : 0)));
            put32(tc.id);
        }
    return key;
}

size_t BoardState::Hash() const {
    // FNV-1a, so that a position hashes alike with any C++ library.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char byte : Key()) h = (h ^ byte) * 1099511628211ull;
    return static_cast<size_t>(h);
}

}  // namespace pairlink

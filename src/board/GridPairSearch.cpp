/*
 * Decides whether equal tiles can be joined by at most three straight segments. The constructor
 * copies the ids into a padded grid whose free ring lets paths run around the outside, and both
 * queries give one shared search their own target test. Searches overwrite mutable scratch
 * buffers, so even const calls on one object must not overlap.
 */
#include "board/GridPairSearch.h"

#include <algorithm>

namespace pairlink {

GridPairSearch::GridPairSearch(int rows, int columns, const std::vector<int>& ids)
    : rows_(rows), cols_(columns), width_(columns + 2), height_(rows + 2),
      grid_(static_cast<size_t>(width_ * height_), -1), segments_(grid_.size()) {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) grid_[static_cast<size_t>(Padded(r * cols_ + c))] = ids[static_cast<size_t>(r * cols_ + c)];
}

// With 12 columns the padded width is 14, so cell 13 (row 1, column 1) becomes 2 * 14 + 2 = 30.
int GridPairSearch::Padded(int cell) const { return (cell / cols_ + 1) * width_ + cell % cols_ + 1; }

template <class Target>
int GridPairSearch::Search(int from, Target isTarget) const {
    static constexpr int kNone = 1 << 20;
    std::fill(segments_.begin(), segments_.end(), kNone);
    segments_[static_cast<size_t>(from)] = 0;
    frontier_.assign(1, from);
    const int steps[4] = {1, -1, width_, -width_};
    // Each round slides straight lines out of the cells first reached in the round before, so the
    // round number is the segment count.
    for (int seg = 1; seg <= 3 && !frontier_.empty(); ++seg) {
        next_.clear();
        for (int cell : frontier_) {
            for (int step : steps) {
                for (int at = cell + step;; at += step) {
                    const int x = at % width_, y = at / width_;
                    // Stops at the grid's edge. The x tests catch a sideways step that has wrapped
                    // into a neighbouring row.
                    if (at < 0 || y >= height_ || (step == 1 && x == 0) || (step == -1 && x == width_ - 1)) break;
                    if (grid_[static_cast<size_t>(at)] >= 0) {
                        if (at != from && isTarget(at)) return at;
                        break;  // a tile blocks the line
                    }
                    // A cell already reached with as few segments is not queued again, but the
                    // slide goes on, since cells beyond it may be new.
                    if (segments_[static_cast<size_t>(at)] > seg) {
                        segments_[static_cast<size_t>(at)] = seg;
                        next_.push_back(at);
                    }
                }
            }
        }
        std::swap(frontier_, next_);
    }
    return -1;
}

bool GridPairSearch::Linkable(int a, int b) const {
    const int pa = Padded(a), pb = Padded(b);
    if (a == b || grid_[static_cast<size_t>(pa)] < 0 || grid_[static_cast<size_t>(pa)] != grid_[static_cast<size_t>(pb)]) return false;
    return Search(pa, [pb](int at) { return at == pb; }) >= 0;
}

bool GridPairSearch::AnyLinkable() const {
    for (int cell = 0; cell < rows_ * cols_; ++cell) {
        const int p = Padded(cell);
        const int id = grid_[static_cast<size_t>(p)];
        if (id < 0) continue;
        if (Search(p, [&](int at) { return grid_[static_cast<size_t>(at)] == id; }) >= 0) return true;
    }
    return false;
}

}  // namespace pairlink

#pragma once
#include <vector>

namespace pairlink {

// A plain grid search for the link rule, without ray casts: cells of picture ids (-1 for a
// free cell) with a free one-cell ring around them, searched breadth-first by the number
// of straight segments (at most three). It answers the same questions as the tiles' own
// search and serves to check and measure it.
class GridPairSearch {
public:
    // ids: rows × columns, row after row from the top.
    GridPairSearch(int rows, int columns, const std::vector<int>& ids);

    // Whether the tiles in cells a and b (row * columns + column) show one picture and can be linked.
    bool Linkable(int a, int b) const;
    // Whether any two tiles of one picture can be linked: the dead-board verdict.
    bool AnyLinkable() const;

private:
    // From the tile in padded cell `from`, the first padded cell holding a tile for which
    // `isTarget` holds and which a path of at most three segments reaches; -1 for none.
    template <class Target> int Search(int from, Target isTarget) const;
    int Padded(int cell) const;

    int rows_, cols_, width_, height_;
    std::vector<int> grid_;               // padded: (rows + 2) × (columns + 2)
    mutable std::vector<int> segments_;   // scratch: segments to reach each padded cell
    mutable std::vector<int> frontier_, next_;
};

}  // namespace pairlink

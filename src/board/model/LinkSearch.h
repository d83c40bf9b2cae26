#pragma once
#include <array>
#include <optional>
#include <vector>

#include "board/model/BoardState.h"

namespace pairlink {

// A link found on the board: the tile searched from, its partner, the number of straight
// segments (1 to 3) and the path's corners, the searched-from tile's cell first and the
// partner's last. Corners may lie in the ring.
struct Link {
    int from = -1;
    int to = -1;
    int segments = 0;
    std::array<Cell, 4> path{};
    int corners() const { return segments + 1; }
    std::vector<Cell> Path() const { return {path.begin(), path.begin() + corners()}; }
};

// The directions a move-mode search tries, in order, for a start item that lies dCol
// columns to the right and dUp rows above the tapped tile.
std::vector<Direction> MoveDirections(int dCol, int dUp);

// Move mode: the second tapped tile `from` looks for the first tapped tile `start`. The
// first segment tries MoveDirections; later segments turn towards the start item, and
// two tiles of one row (or column) are joined only by a path that leaves it first.
std::optional<Link> FindMoveLink(const BoardState& board, int from, int start);

// One first segment of each search: the link that starts in that direction, if any.
std::optional<Link> FindMoveLinkFrom(const BoardState& board, int from, int start, Direction first);
std::optional<Link> FindPartnerFrom(const BoardState& board, int from, Direction first);

// Hint mode: the first tile of the same id that `from` reaches, first segment right, left,
// up, down, each turn trying both ways.
std::optional<Link> FindPartner(const BoardState& board, int from);

// The hint: the first tile in board order that has a partner, and that partner.
std::optional<Link> FindHint(const BoardState& board);

// The dead-board verdict: whether any two tiles on the board can be linked now.
bool AnyLinkable(const BoardState& board);

}  // namespace pairlink

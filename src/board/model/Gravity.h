#pragma once
#include <vector>

#include "board/model/BoardState.h"

namespace pairlink {

// A tile that gravity sends to another cell.
struct GravityMove {
    int tile = -1;
    Cell from;
    Cell to;
};

// One gravity step: in every row (or column) each tile goes as far as it can in the
// direction, behind the tile in front of it or against the board's edge; tiles keep
// their order. The model holds each tile in its new cell at once, while the scene slides
// it there. Returns the moves, in board order of the tiles.
std::vector<GravityMove> ApplyGravity(BoardState& board, Direction direction);

}  // namespace pairlink

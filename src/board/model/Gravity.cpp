/*
 * Packs each line of the board by counting the tiles already placed against the wall, updating the
 * model at once and recording each tile that changed cell.
 */
#include "board/model/Gravity.h"

#include <algorithm>

namespace pairlink {

std::vector<GravityMove> ApplyGravity(BoardState& board, Direction d) {
    std::vector<GravityMove> moves;
    const bool alongRows = Horizontal(d);
    const int lines = alongRows ? board.rows() : board.columns();
    const int length = alongRows ? board.columns() : board.rows();
    // Walk each line from the wall the tiles fall towards, packing them against it.
    const bool towardsEnd = d == Direction::Right || d == Direction::Down;
    for (int line = 0; line < lines; ++line) {
        int next = 0;  // cells filled from the wall
        for (int k = 0; k < length; ++k) {
            const int pos = towardsEnd ? length - 1 - k : k;
            const Cell c = alongRows ? Cell{line, pos} : Cell{pos, line};
            const int t = board.TileAt(c);
            if (t < 0) continue;
            const int to = towardsEnd ? length - 1 - next : next;
            ++next;
            if (to != pos) {
                // The target is free because the tiles in front have already moved. Falling right
                // in a line of 5, tiles in columns 1 and 3 go 3 to 4 first, then 1 to 3.
                board.MoveTile(t, alongRows ? Cell{line, to} : Cell{to, line});
                moves.push_back({t, c, board.tile(t).cell});
            }
        }
    }
    // The walk meets tiles line by line, which need not be board order.
    std::sort(moves.begin(), moves.end(), [](const GravityMove& a, const GravityMove& b) { return a.tile < b.tile; });
    return moves;
}

}  // namespace pairlink

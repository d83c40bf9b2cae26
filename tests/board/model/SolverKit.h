#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ModelKit.h"
#include "board/model/Gravity.h"
#include "board/model/LinkSearch.h"
#include "board/model/Removal.h"
#include "board/model/Solver.h"

namespace pairlink {

// A drawn model board whose tiles in the given cells carry the explosion mark.
inline BoardState DrawnWithMarks(const std::vector<std::string>& rows, const std::vector<Cell>& marks) {
    BoardState b = DrawnModel(rows);
    for (Cell c : marks) {
        const int t = b.TileAt(c);
        TileContent content = b.tile(t).content;
        content.explosion = true;
        b.SetContent(t, content);
    }
    return b;
}

// Plays a solver's line with the game's own rules: each pair must be tapped where the
// line says it stands, be linked by the move search, and the last link must empty the
// board. Returns what went wrong, or an empty text.
inline std::string ReplayLine(BoardState board, std::optional<Direction> gravity, const std::vector<SolveStep>& line) {
    if (gravity) ApplyGravity(board, *gravity);
    for (size_t k = 0; k < line.size(); ++k) {
        const SolveStep& s = line[k];
        const std::string at = "link " + std::to_string(k) + ": ";
        if (!board.tile(s.first).onBoard || !board.tile(s.second).onBoard) return at + "a tile has left";
        if (!(board.tile(s.first).cell == s.firstCell) || !(board.tile(s.second).cell == s.secondCell))
            return at + "a tile stands elsewhere";
        if (board.tile(s.first).content.id != board.tile(s.second).content.id) return at + "pictures differ";
        if (!FindMoveLink(board, s.second, s.first)) return at + "the move search finds no link";
        ApplyLink(board, s.second, s.first);
        if (gravity) ApplyGravity(board, *gravity);
    }
    return board.tilesLeft() == 0 ? "" : std::to_string(board.tilesLeft()) + " tiles left";
}

}  // namespace pairlink

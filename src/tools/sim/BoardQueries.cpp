// The board queries of pairlink-sim: a link between two tapped tiles, and whether a board
// is alive. Both ask the board model of the drawing; no scene is built.
#include <charconv>
#include <sstream>

#include "board/model/LinkSearch.h"
#include "scenes/PlaySceneDrawing.h"
#include "tools/sim/SimCommand.h"

namespace pairlink::sim {
namespace {
constexpr int kBadInput = 2;

std::string CellJson(Cell c) { return "[" + std::to_string(c.row) + ", " + std::to_string(c.col) + "]"; }

bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The drawing of args[0], or a message and false.
bool LoadDrawing(const std::vector<std::string>& args, BoardDrawing& drawing, std::ostream& err) {
    DrawingLoad load = LoadBoardDrawing(args[0]);
    if (!load.drawing) {
        err << load.error << "\n";
        return false;
    }
    drawing = std::move(*load.drawing);
    // A board the game could never show is refused, not simulated for minutes.
    if (drawing.rowCount() > LevelBoard::kMaxRows || drawing.columnCount() > LevelBoard::kMaxColumns) {
        err << drawing.file << ": the board has " << drawing.rowCount() << " rows and " << drawing.columnCount()
            << " columns; the game's boards have at most " << LevelBoard::kMaxRows << " rows and "
            << LevelBoard::kMaxColumns << " columns\n";
        return false;
    }
    return true;
}

// A tapped cell named by its row and column arguments; it must hold a tile of the drawing.
bool ParseCell(const BoardDrawing& d, const std::string& rowText, const std::string& colText, Cell& cell, std::ostream& err) {
    if (!ParseInt(rowText, cell.row) || !ParseInt(colText, cell.col)) {
        err << d.file << ": '" << rowText << " " << colText << "' is not a row and a column (two whole numbers)\n";
        return false;
    }
    if (cell.row < 0 || cell.row >= d.rowCount() || cell.col < 0 || cell.col >= d.columnCount()) {
        err << d.file << ": row " << cell.row << " column " << cell.col << " is off the board (" << d.rowCount()
            << " rows, " << d.columnCount() << " columns, counted from 0)\n";
        return false;
    }
    if (d.Empty(cell.row, cell.col)) {
        err << d.file << ":" << d.lineOfRow[static_cast<size_t>(cell.row)] << ":" << (cell.col + 1) << ": row "
            << cell.row << " column " << cell.col << " is an empty cell\n";
        return false;
    }
    return true;
}

// The drawing as the board model has it: its tiles row after row, each picture its character's.
BoardState ModelOf(const BoardDrawing& d) {
    BoardState board(d.rowCount(), d.columnCount());
    for (int r = 0; r < d.rowCount(); ++r)
        for (int c = 0; c < d.columnCount(); ++c)
            if (!d.Empty(r, c)) {
                const int id = BoardDrawing::PictureId(d.At(r, c));
                board.AddTile({r, c}, {id, id, false, false});
            }
    return board;
}
}  // namespace

int RunLink(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 5) {
        err << "usage: pairlink-sim link BOARD R1 C1 R2 C2\n";
        return kBadInput;
    }
    BoardDrawing drawing;
    Cell first, second;
    if (!LoadDrawing(args, drawing, err) || !ParseCell(drawing, args[1], args[2], first, err) ||
        !ParseCell(drawing, args[3], args[4], second, err))
        return kBadInput;

    const BoardState board = ModelOf(drawing);
    const int start = board.TileAt(first), tapped = board.TileAt(second);
    // Two tiles of different pictures are refused before any search, as the board does.
    std::optional<Link> link;
    if (board.tile(start).content.id == board.tile(tapped).content.id) link = FindMoveLink(board, tapped, start);
    if (!link) {
        out << "{\"linked\": false}\n";
        return 0;
    }
    std::ostringstream path;
    const std::vector<Cell> cells = link->Path();
    for (size_t n = 0; n < cells.size(); ++n) path << (n ? ", " : "") << CellJson(cells[n]);
    out << "{\"linked\": true, \"segments\": " << link->segments << ", \"path\": [" << path.str() << "]}\n";
    return 0;
}

int RunAlive(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: pairlink-sim alive BOARD\n";
        return kBadInput;
    }
    BoardDrawing drawing;
    if (!LoadDrawing(args, drawing, err)) return kBadInput;

    const BoardState board = ModelOf(drawing);
    const std::optional<Link> hint = FindHint(board);
    std::string found = "null";
    if (hint) found = "[" + CellJson(board.tile(hint->from).cell) + ", " + CellJson(board.tile(hint->to).cell) + "]";
    out << "{\"alive\": " << (hint ? "true" : "false") << ", \"hint\": " << found << "}\n";
    return 0;
}

}  // namespace pairlink::sim

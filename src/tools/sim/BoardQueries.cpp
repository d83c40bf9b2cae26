// The board queries of pairlink-sim: a link between two tapped tiles, and whether a board
// is alive. Both run the real play scene on the headless backend.
#include <charconv>
#include <sstream>

#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tools/sim/DrawnBoardRun.h"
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

bool StartRun(DrawnBoardRun& run, std::ostream& err) {
    if (run.Start()) return true;
    err << run.drawing().file << ": the board never became ready to play\n";
    return false;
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

    DrawnBoardRun run(drawing);
    if (!StartRun(run, err)) return 1;
    HandleGameplay& board = run.board();
    board.Points.clear();
    run.Tap(first);
    run.Tap(second);
    if (board.Points.empty()) {
        out << "{\"linked\": false}\n";
        return 0;
    }
    const BoardGeometry geo = run.geometry();
    std::ostringstream path;
    for (size_t n = 0; n < board.Points.size(); ++n) path << (n ? ", " : "") << CellJson(geo.CellAt(board.Points[n]));
    out << "{\"linked\": true, \"segments\": " << board.numberLine << ", \"path\": [" << path.str() << "]}\n";
    return 0;
}

int RunAlive(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: pairlink-sim alive BOARD\n";
        return kBadInput;
    }
    BoardDrawing drawing;
    if (!LoadDrawing(args, drawing, err)) return kBadInput;

    DrawnBoardRun run(drawing);
    if (!StartRun(run, err)) return 1;
    HandleGameplay& board = run.board();
    const bool alive = board.AnyLinkable();
    board.hint1 = nullptr;
    board.hint2 = nullptr;
    board.CheckHint();
    const BoardGeometry geo = run.geometry();
    std::string hint = "null";
    if (board.hint1 && board.hint2)
        hint = "[" + CellJson(geo.CellAt(board.hint1->gameObject()->position().xy())) + ", " +
               CellJson(geo.CellAt(board.hint2->gameObject()->position().xy())) + "]";
    out << "{\"alive\": " << (alive ? "true" : "false") << ", \"hint\": " << hint << "}\n";
    return 0;
}

}  // namespace pairlink::sim

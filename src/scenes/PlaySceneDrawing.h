#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/LevelBoard.h"

namespace pairlink {

class HandleGameplay;

// A board drawn as text, one line per row from the top: '.' is an empty cell, any of
// A-Z, a-z and 0-9 a picture; all rows equally long; lines starting with '#' are comments.
struct BoardDrawing {
    std::string file;              // named in messages
    std::vector<std::string> rows;
    std::vector<int> lineOfRow;    // the file line (from 1) of each row

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    char At(int row, int col) const { return rows[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
    bool Empty(int row, int col) const { return At(row, col) == '.'; }
    // The picture identifier a character stands for: A-Z 0-25, a-z 26-51, 0-9 52-61.
    static int PictureId(char c);
};

// A drawing, or what is wrong with it: "FILE:LINE:COLUMN: ..." or "FILE: ...".
struct DrawingLoad {
    std::optional<BoardDrawing> drawing;
    std::string error;
};
DrawingLoad ParseBoardDrawing(std::string_view text, const std::string& file);
DrawingLoad LoadBoardDrawing(const std::filesystem::path& path);

// A Custom board of the drawing's size with no gravity, so the drawing stays where it is drawn.
LevelBoard LevelBoardFor(const BoardDrawing& drawing);

// Makes a dealt, started, full board show the drawing: the tiles of empty cells leave the
// board as a removal takes them (off the board list, collider off, object destroyed), and
// every other tile gets the picture of its character, unlocked and unmarked.
void ApplyDrawing(HandleGameplay& board, const BoardDrawing& drawing);

}  // namespace pairlink

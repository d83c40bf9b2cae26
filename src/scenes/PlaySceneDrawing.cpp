/*
 * Turns a text drawing of a board into a playable layout. LoadBoardDrawing reads a file and hands
 * its text to ParseBoardDrawing, which returns either a rectangular drawing or a message saying
 * where it went wrong. LevelBoardFor then gives a level of matching size, and ApplyDrawing goes
 * over the tiles of a board that is already filled, removing or repainting each to match its
 * character.
 */
#include "scenes/PlaySceneDrawing.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"

namespace pairlink {
namespace {
// Must accept the same characters as PictureId: one let through here without an id would reach
// ApplyDrawing as -1 and be cast to a huge index.
bool IsPicture(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

DrawingLoad Fail(std::string message) { return {std::nullopt, std::move(message)}; }
}  // namespace

// Ids run on across the three ranges: A-Z gives 0 to 25, a-z 26 to 51 and 0-9 52 to 61, so 'c' is
// 28 and '7' is 59.
int BoardDrawing::PictureId(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    if (c >= '0' && c <= '9') return 52 + (c - '0');
    return -1;
}

DrawingLoad ParseBoardDrawing(std::string_view text, const std::string& file) {
    BoardDrawing d;
    d.file = file;
    std::istringstream in{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so that messages and lineOfRow give the line numbers of the
    // file.
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a '#' in the first column starts a comment. A blank line adds no row; an empty row
        // has to be drawn with dots.
        if (line.empty() || line.front() == '#') continue;
        for (size_t c = 0; c < line.size(); ++c) {
            if (line[c] == '.' || IsPicture(line[c])) continue;
            std::ostringstream msg;
            msg << file << ":" << lineNo << ":" << (c + 1) << ": unknown character '" << line[c]
                << "' (a picture is A-Z, a-z or 0-9; '.' is an empty cell)";
            return Fail(msg.str());
        }
        if (!d.rows.empty() && line.size() != d.rows.front().size()) {
            std::ostringstream msg;
            // The column named is the first missing or surplus cell: against a first row of 8, a
            // row of 6 reports column 7 and a row of 10 reports column 9.
            msg << file << ":" << lineNo << ":" << (std::min(line.size(), d.rows.front().size()) + 1) << ": row has "
                << line.size() << " cells, the first row has " << d.rows.front().size();
            return Fail(msg.str());
        }
        d.rows.push_back(line);
        d.lineOfRow.push_back(lineNo);
    }
    if (d.rows.empty()) return Fail(file + ": no rows (one line per row, '.' for an empty cell)");
    return {std::move(d), {}};
}

DrawingLoad LoadBoardDrawing(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path.string() + ": cannot open the file");
    std::ostringstream all;
    all << in.rdbuf();
    return ParseBoardDrawing(all.str(), path.string());
}

LevelBoard LevelBoardFor(const BoardDrawing& drawing) {
    LevelBoard level;
    level.matrixSize = HandleGameplay::MatrixSize::Custom;
    level.columnItem = drawing.columnCount();
    level.rowItems = drawing.rowCount();
    level._ArcadeGravityDirection = HandleGameplay::ArcadeGravityDirection::None;
    // Allows no more kinds of picture than the grid has pairs, counting empty cells as well: 4 by
    // 3 gives at most 6. The lower bound of 1 covers a single cell, where the division gives 0.
    level.maxTypeOfItems = std::max(1, std::min(level.maxTypeOfItems, level.columnItem * level.rowItems / 2));
    return level;
}

// Tiles are matched to the drawing by their position, so they must already stand in their cells
// when this runs.
void ApplyDrawing(HandleGameplay& board, const BoardDrawing& drawing) {
    const BoardGeometry geo(board);
    std::vector<pl::Ref<KuvoItem>> keep;
    for (const auto& ref : board.kuvoItems) {
        KuvoItem* k = ref.get();
        if (!k) continue;
        const Cell c = geo.CellAt(k->gameObject()->position().xy());
        // The bounds are tested before the drawing is read; a tile outside them is removed like
        // one on a dot.
        const bool drawn = geo.OnBoard(c) && c.row < drawing.rowCount() && c.col < drawing.columnCount();
        if (!drawn || drawing.Empty(c.row, c.col)) {
            if (auto* collider = k->GetComponent<pl::BoxCollider2D>()) collider->SetEnabled(false);
            if (k->tileIndex >= 0) board.model.Remove(k->tileIndex);
            k->SetEnabled(false);
            k->gameObject()->scene()->Destroy(k->gameObject());
            continue;
        }
        const int id = BoardDrawing::PictureId(drawing.At(c.row, c.col));
        // The id wraps around the set, so with 40 shapes id 52 shows picture 12; an empty set is
        // caught first, as the remainder by zero is undefined.
        const pl::Sprite sprite = board.itemSprites.empty()
                                      ? pl::Sprite{}
                                      : board.itemSprites[static_cast<size_t>(id) % board.itemSprites.size()];
        k->Init(sprite, id, false, false);
        keep.push_back(ref);
    }
    // Replaced only after the loop, which is still walking the old list; removed tiles and dead
    // references drop out here.
    board.kuvoItems = std::move(keep);
}

}  // namespace pairlink

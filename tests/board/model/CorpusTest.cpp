// The board model against the recorded corpus: boards from every size preset and Custom
// sizes, with gravity, locked tiles and explosion marks, each with the tile-side search's
// dead-board verdict, hint, tap results with drawn paths, the board after each link, and
// where gravity settled every tile. See tests/board/corpus/RecordCorpus.cpp for the format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/model/Gravity.h"
#include "board/model/LinkSearch.h"
#include "board/model/Removal.h"

namespace pairlink {
namespace {

// Replays the recorded corpus line by line on one BoardState that is carried along: links and
// gravity change it, and later lines are answered from the result, so the order of lines matters.
// The helpers turn corpus text into model values and back, so that answers can be compared as
// text. This one numbers pictures A-Z from 0, a-z from 26 and 0-9 from 52, the order CellsOf
// prints them in.
int IdOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    if (c >= '0' && c <= '9') return 52 + (c - '0');
    return -1;
}

// Cells are stored row after row: with 5 columns, k = 7 is row 1, column 2. Both strings must hold
// rows × cols characters. Tiles are added in that same order, which the settle check relies on
// when it compares cells tile by tile.
BoardState Parse(int rows, int cols, const std::string& cells, const std::string& flags) {
    BoardState b(rows, cols);
    for (int k = 0; k < rows * cols; ++k) {
        const char ch = cells[static_cast<size_t>(k)];
        if (ch == '.') continue;
        const char f = flags[static_cast<size_t>(k)];
        const int id = IdOf(ch);
        b.AddTile({k / cols, k % cols}, {id, id, f == 'L' || f == 'B', f == 'X' || f == 'B'});
    }
    return b;
}

std::string CellsOf(const BoardState& b) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (int id : b.Snapshot()) s += id < 0 ? '.' : kAlphabet[id];
    return s;
}

// Tiles that have left stay in tiles() with onBoard false; they are skipped so that their cells
// read '-', as empty cells do in the corpus.
std::string FlagsOf(const BoardState& b) {
    std::string f(static_cast<size_t>(b.rows() * b.columns()), '-');
    for (const TileState& t : b.tiles())
        if (t.onBoard) {
            const bool l = t.content.locked, x = t.content.explosion;
            f[static_cast<size_t>(t.cell.row * b.columns() + t.cell.col)] = l && x ? 'B' : l ? 'L' : x ? 'X' : '-';
        }
    return f;
}

Direction DirectionNamed(const std::string& name) {
    if (name == "up") return Direction::Up;
    if (name == "down") return Direction::Down;
    if (name == "right") return Direction::Right;
    return Direction::Left;
}

// Puts a space before each number, so the result can be appended directly to "hint", "link" or a
// segment count.
std::string CellList(const std::vector<Cell>& cells) {
    std::string s;
    for (const Cell& c : cells) s += " " + std::to_string(c.row) + " " + std::to_string(c.col);
    return s;
}

TEST(BoardCorpus, TheModelAnswersAsRecorded) {
    std::ifstream in(PAIRLINK_BOARD_CORPUS);
    ASSERT_TRUE(in) << "no corpus at " << PAIRLINK_BOARD_CORPUS;
    std::map<std::string, int> checked;
    int failures = 0;
    // Prints the first 30 mismatches, or the whole lot when PAIRLINK_CORPUS_ALL is set; the count
    // goes on either way and decides the test at the end.
    auto fail = [&](int lineNo, const std::string& line, const std::string& got) {
        ++failures;
        if (getenv("PAIRLINK_CORPUS_ALL") || failures <= 30) ADD_FAILURE() << "corpus line " << lineNo << ": " << line << "\n  model: " << got;
    };
    BoardState board;
    // Kept between lines, because a settle line does not name its direction: the board line before
    // it does.
    std::string settleDirection = "down";
    bool fresh = true;  // the next board line starts a new board
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (line.empty()) continue;
        if (line[0] == '%') continue;  // a note on the recorded answer
        if (line[0] == '#') {
            fresh = true;
            continue;
        }
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        ++checked[kind];
        if (kind == "board") {
            int rows = 0, cols = 0;
            std::string cells, flags;
            words >> rows >> cols >> cells >> flags;
            std::string word;
            if (words >> word && word == "gravity") words >> settleDirection;
            // The first board line after a '#' line is input, so it is loaded and counted as
            // "deal" instead of "board". Later ones are recorded results, which the model's board
            // must already match.
            if (fresh) {
                board = Parse(rows, cols, cells, flags);
                fresh = false;
                --checked[kind];
                ++checked["deal"];
            } else {
                // A link that left no two tiles of one picture: the lone tiles leave.
                if (CellsOf(board) != cells && cells.find_first_not_of('.') == std::string::npos) ClearLoneTiles(board);
                if (CellsOf(board) != cells || FlagsOf(board) != flags) {
                    fail(lineNo, line, CellsOf(board) + " " + FlagsOf(board));
                    board = Parse(rows, cols, cells, flags);  // go on from the recorded board
                }
            }
        } else if (kind == "alive") {
            int alive = 0;
            words >> alive;
            if (AnyLinkable(board) != (alive == 1)) fail(lineNo, line, alive ? "dead" : "alive");
        } else if (kind == "hint") {
            const auto hint = FindHint(board);
            const std::string got = hint ? "hint" + CellList({board.tile(hint->from).cell, board.tile(hint->to).cell}) : "hint none";
            // The whole line is compared as text, so the order of the two tiles counts as well as
            // the pair.
            if (got != line) fail(lineNo, line, got);
        } else if (kind == "settle") {
            std::string cells;
            words >> cells;
            std::vector<Cell> want;
            // Reads row and column pairs until the line runs out.
            for (Cell c; words >> c.row >> c.col;) want.push_back(c);
            ApplyGravity(board, DirectionNamed(settleDirection));
            std::vector<Cell> got;
            for (const TileState& t : board.tiles())
                if (t.onBoard) got.push_back(t.cell);
            // The picture text alone would miss two tiles of one picture that ended in each
            // other's cells; the list of cells in tile order catches that.
            if (CellsOf(board) != cells || got != want) fail(lineNo, line, CellsOf(board) + CellList(got));
        } else if (kind == "link") {
            Cell a, b;
            words >> a.row >> a.col >> b.row >> b.col;
            const int first = board.TileAt(a), second = board.TileAt(b);
            if (first < 0 || second < 0) {
                fail(lineNo, line, "no tile there");
                continue;
            }
            std::optional<Link> link;
            // The recorder now and then taps two different pictures, which must answer "none", so
            // the search runs for equal ids alone. The second tap is passed first because the
            // recorded path starts there.
            if (board.tile(first).content.id == board.tile(second).content.id) link = FindMoveLink(board, second, first);
            std::string got = "link" + CellList({a, b});
            got += link ? " " + std::to_string(link->segments) + CellList(link->Path()) : " none";
            if (got != line) fail(lineNo, line, got);
            // Applied even after a mismatch; a board line that follows compares the result and, if
            // it differs, reloads the recorded board.
            if (link) ApplyLink(board, second, first);
        }
    }
    std::string summary;
    for (auto& [k, n] : checked) summary += " " + k + "=" + std::to_string(n);
    std::cout << "corpus cases:" << summary << "\n";
    EXPECT_EQ(failures, 0) << "cases answered differently";
    // An empty or cut-off corpus would produce no failures, so a minimum number of link cases is
    // required too.
    EXPECT_GT(checked["link"], 1000);
}

}  // namespace
}  // namespace pairlink

#pragma once
#include <string>
#include <vector>

#include "board/model/BoardState.h"

namespace pairlink {

// A model board drawn as text, one string per row: '.' an empty cell, an upper-case letter
// a tile (its id is the letter's place in the alphabet), a lower-case letter a locked tile
// of that picture. Tiles are listed row after row.
inline BoardState DrawnModel(const std::vector<std::string>& rows) {
    BoardState b(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int r = 0; r < b.rows(); ++r)
        for (int c = 0; c < b.columns(); ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (ch == '.') continue;
            const bool locked = ch >= 'a' && ch <= 'z';
            const int id = locked ? ch - 'a' : ch - 'A';
            b.AddTile({r, c}, {id, id, locked, false});
        }
    return b;
}

}  // namespace pairlink

/*
 * Turns a level in play into lines of text and back, and stores that text under a key of its mode.
 * Capture copies the scene into a SavedLevelState, Write encodes it, and Read decodes it strictly:
 * the first line that does not match sets the whole entry aside, so a caller gets a complete state
 * or none. Decode checks the text alone; whether the tiles suit the actual board is for Fits to
 * tell, which needs a board already built. Encode and Decode must list the same fields in the same
 * order, and a change to either calls for a new kVersion.
 */
#include "game/SavedLevel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "game/UI_StarsManager.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace pairlink {
namespace {

constexpr const char* kHeader = "pairlink-level";

// Nine significant digits bring any float back exactly, so a decoded state compares equal to the
// captured one: 0.1f is written as 0.100000001.
std::string Float(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// Reads "name value..." lines strictly: a line must start with the expected name and hold
// exactly the expected numbers.
class Lines {
public:
    explicit Lines(std::string_view text) : in_(std::string(text)) {}
    // Consumes one line and leaves the words after the name in `words`. Since the count is checked
    // here, callers may index up to count - 1 without a further test.
    bool Next(const char* name, std::vector<std::string>& words, size_t count) {
        std::string line;
        if (!std::getline(in_, line)) return Fail(std::string("missing line ") + name);
        std::istringstream ws(line);
        std::string w;
        words.clear();
        if (!(ws >> w) || w != name) return Fail(std::string("expected ") + name + ", found '" + line + "'");
        while (ws >> w) words.push_back(w);
        if (words.size() != count) return Fail(std::string(name) + " holds " + std::to_string(words.size()) + " values");
        return true;
    }
    // The whole word must be used up, so "12x" fails because strtol stops at the x.
    bool Int(const std::string& w, int& out, long lo = -2147483647L, long hi = 2147483647L) {
        char* end = nullptr;
        const long v = std::strtol(w.c_str(), &end, 10);
        if (w.empty() || *end != '\0' || v < lo || v > hi) return Fail("'" + w + "' is not a whole number in range");
        out = static_cast<int>(v);
        return true;
    }
    bool Bool(const std::string& w, bool& out) {
        int v = 0;
        if (!Int(w, v, 0, 1)) return false;
        out = v == 1;
        return true;
    }
    bool Real(const std::string& w, float& out) {
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        // The range test is written as a negation so that NaN, for which both comparisons are
        // false, is refused as well.
        if (w.empty() || *end != '\0' || !(v >= -1e9 && v <= 1e9)) return Fail("'" + w + "' is not a number");
        out = static_cast<float>(v);
        return true;
    }
    // Blank lines after the end are accepted; other text is not.
    bool AtEnd() {
        std::string rest;
        while (std::getline(in_, rest))
            if (!rest.empty()) return Fail("text after the last tile");
        return true;
    }
    // Returns false so that a check can fail and give its reason in one statement. The && chains
    // in Decode stop there, which keeps the first reason.
    bool Fail(std::string why) {
        why_ = std::move(why);
        return false;
    }
    const std::string& why() const { return why_; }

private:
    std::istringstream in_;
    std::string why_;
};

}  // namespace

std::string SavedLevel::Key(std::string_view mode) { return std::string(mode) + "SavedLevel"; }

std::string SavedLevel::Encode(const SavedLevelState& s) {
    std::ostringstream out;
    out << kHeader << " " << kVersion << "\n";
    // The mode "Explosion" gives "mode 9" and then the name on a line of its own. The length lets
    // Decode take the name without splitting it at spaces.
    out << "mode " << s.mode.size() << "\n" << s.mode << "\n";
    out << "level " << s.level << " " << (s.won ? 1 : 0) << "\n";
    out << "score " << s.score << " " << s.bestScore << " " << s.combo << "\n";
    out << "clock " << Float(s.time) << "\n";
    out << "allowance " << s.hints << " " << s.swaps << "\n";
    out << "stars " << s.starOffset << " " << s.starTarget << " " << Float(s.starFill) << " " << s.stars << " "
        << (s.threeStars ? 1 : 0) << "\n";
    out << "board " << s.rows << " " << s.columns << " " << s.tiles.size() << "\n";
    for (const SavedTile& t : s.tiles)
        out << "tile " << (t.onBoard ? 1 : 0) << " " << t.row << " " << t.col << " " << t.id << " " << t.sprite << " "
            << (t.locked ? 1 : 0) << " " << (t.explosion ? 1 : 0) << "\n";
    out << "end\n";
    return out.str();
}

std::optional<SavedLevelState> SavedLevel::Decode(std::string_view text, std::string& why) {
    SavedLevelState s;
    // The mode's name is kept as a length and the name's own line, so any name reads back.
    const std::string_view head = text.substr(0, text.find('\n'));
    const std::string expected = std::string(kHeader) + " " + std::to_string(kVersion);
    // The whole first line must match, so an entry of another version is refused before its fields
    // are read.
    if (head != expected) {
        why = head.rfind(kHeader, 0) == 0 ? "unknown format version '" + std::string(head) + "'" : "not a kept level";
        return std::nullopt;
    }
    // Without a line end, head is the whole text and head.size() + 1 lies past it, where substr
    // would throw. The min leaves rest empty instead, and the mode line is then reported missing.
    std::string_view rest = text.substr(std::min(text.size(), head.size() + 1));
    const size_t nameLine = rest.find('\n');
    int nameLength = -1;
    {
        Lines l(rest.substr(0, nameLine));
        std::vector<std::string> w;
        if (!l.Next("mode", w, 1) || !l.Int(w[0], nameLength, 0, 200)) {
            why = l.why();
            return std::nullopt;
        }
    }
    // If no line end was found, nameLine is npos and adding 1 wraps to 0, so rest stays whole. As
    // it holds no line end, the next check refuses it.
    rest = rest.substr(std::min(rest.size(), nameLine + 1));
    // A length of 9 needs at least 10 characters, with the line end at index 9.
    if (rest.size() < static_cast<size_t>(nameLength) + 1 || rest[static_cast<size_t>(nameLength)] != '\n') {
        why = "the mode's name is cut short";
        return std::nullopt;
    }
    s.mode = std::string(rest.substr(0, static_cast<size_t>(nameLength)));
    Lines l(rest.substr(static_cast<size_t>(nameLength) + 1));
    std::vector<std::string> w;
    int tiles = 0;
    // Order matters: each Next replaces the words in w, and the values after it read from that
    // line. The chain stops at the first failure, before a short w could be indexed.
    const bool ok = l.Next("level", w, 2) && l.Int(w[0], s.level, 1, 100000) && l.Bool(w[1], s.won) &&
                    l.Next("score", w, 3) && l.Int(w[0], s.score) && l.Int(w[1], s.bestScore) && l.Int(w[2], s.combo, 0) &&
                    l.Next("clock", w, 1) && l.Real(w[0], s.time) && l.Next("allowance", w, 2) &&
                    l.Int(w[0], s.hints) && l.Int(w[1], s.swaps) && l.Next("stars", w, 5) && l.Int(w[0], s.starOffset) &&
                    l.Int(w[1], s.starTarget) && l.Real(w[2], s.starFill) && l.Int(w[3], s.stars, 0, 3) &&
                    l.Bool(w[4], s.threeStars) && l.Next("board", w, 3) && l.Int(w[0], s.rows, 1, 1000) &&
                    l.Int(w[1], s.columns, 1, 1000) && l.Int(w[2], tiles, 0, 1000000);
    if (!ok) {
        why = l.why();
        return std::nullopt;
    }
    for (int k = 0; k < tiles; ++k) {
        SavedTile t;
        // Row and column may be any int here, as tiles off the board are kept too; Fits checks the
        // cells of those on it. A negative picture index is refused here, and Fits tests just the
        // upper end.
        if (!(l.Next("tile", w, 7) && l.Bool(w[0], t.onBoard) && l.Int(w[1], t.row) && l.Int(w[2], t.col) &&
              l.Int(w[3], t.id) && l.Int(w[4], t.sprite, 0) && l.Bool(w[5], t.locked) && l.Bool(w[6], t.explosion))) {
            why = l.why();
            return std::nullopt;
        }
        s.tiles.push_back(t);
    }
    // The closing line tells a whole entry from one cut short.
    if (!l.Next("end", w, 0) || !l.AtEnd()) {
        why = l.why();
        return std::nullopt;
    }
    return s;
}

void SavedLevel::Write(const SavedLevelState& state) { pl::PlayerPrefs::SetString(Key(state.mode), Encode(state)); }

std::optional<SavedLevelState> SavedLevel::Read(std::string_view mode) {
    const std::string key = Key(mode);
    if (!pl::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string why;
    const std::string text = pl::PlayerPrefs::GetString(key);
    std::optional<SavedLevelState> s = Decode(text, why);
    if (!s) {
        SetAside(mode, why);
        return std::nullopt;
    }
    // A sound entry can still name another mode than the key it was found under; it must not be
    // continued in this one.
    if (const std::string& owner = s->mode; owner != mode) {
        SetAside(mode, "it belongs to mode '" + owner + "'");
        return std::nullopt;
    }
    return s;
}

// Copies the raw text before deleting the key, so the entry can still be examined. A second
// damaged entry of the same mode replaces the first copy. With the key gone, the next Read finds
// nothing and does not report it again.
void SavedLevel::SetAside(std::string_view mode, const std::string& why) {
    const std::string key = Key(mode);
    pl::Log::Error("Kept level of " + std::string(mode) + " set aside (" + why + "); the level starts afresh");
    pl::PlayerPrefs::SetString(key + "Damaged", pl::PlayerPrefs::GetString(key));
    pl::PlayerPrefs::DeleteKey(key);
}

void SavedLevel::Clear(std::string_view mode) {
    const std::string key = Key(mode);
    if (pl::PlayerPrefs::HasKey(key)) pl::PlayerPrefs::DeleteKey(key);
}

// `stars` may be null; the star fields then keep their zeros.
SavedLevelState SavedLevel::Capture(const GameManager& gm, const HandleGameplay& board, const UI_StarsManager* stars) {
    SavedLevelState s;
    s.mode = gm.GameMode;
    s.level = gm.CurrentLevel;
    s.won = gm.State == GameManager::GameState::GameSuccess;
    s.score = gm.Score;
    s.bestScore = gm.BestScore;
    s.combo = gm.Combo;
    s.time = gm.time;
    s.hints = gm.HintLeft;
    s.swaps = gm.SwapLeft;
    if (stars) {
        s.starOffset = stars->offet;
        s.starTarget = stars->maxPoint;
        s.starFill = stars->percent;
        s.stars = stars->numberStar;
        s.threeStars = stars->is3Stars;
    }
    s.rows = board.model.rows();
    s.columns = board.model.columns();
    for (const TileState& t : board.model.tiles()) {
        // The picture is kept as its place in the level's picture set, which a new run
        // builds again the same way.
        const pl::Sprite& sprite = board.pictureSprites[static_cast<size_t>(t.content.picture)];
        // A sprite missing from the set gives the index one past its end: with 20 pictures that is
        // 20, which Fits refuses against a set of the same size.
        const auto at = std::find(board.itemSprites.begin(), board.itemSprites.end(), sprite);
        s.tiles.push_back({t.onBoard, t.cell.row, t.cell.col, t.content.id,
                           static_cast<int>(at - board.itemSprites.begin()), t.content.locked, t.content.explosion});
    }
    return s;
}

// Meant to run before a kept state is applied. The size test comes first, and `why` is set just
// when the answer is false.
bool SavedLevel::Fits(const SavedLevelState& s, const HandleGameplay& board, std::string& why) {
    if (s.rows != board.model.rows() || s.columns != board.model.columns() ||
        static_cast<int>(s.tiles.size()) != board.model.tileCount()) {
        why = "its board is " + std::to_string(s.columns) + " x " + std::to_string(s.rows) + " with " +
              std::to_string(s.tiles.size()) + " tiles, the level's " + std::to_string(board.model.columns()) + " x " +
              std::to_string(board.model.rows());
        return false;
    }
    std::set<std::pair<int, int>> taken;
    for (const SavedTile& t : s.tiles) {
        // Checked for tiles off the board as well, since their picture index is kept too.
        if (t.sprite >= static_cast<int>(board.itemSprites.size())) {
            why = "a picture outside the level's set";
            return false;
        }
        if (!t.onBoard) continue;
        // The insert runs after the range tests and reports false for a cell already taken. With 8
        // rows, row 7 passes and row 8 fails.
        if (t.row < 0 || t.row >= s.rows || t.col < 0 || t.col >= s.columns || !taken.insert({t.row, t.col}).second) {
            why = "a tile off the board or on another tile's cell";
            return false;
        }
    }
    // `taken` holds one cell for each tile on the board, so an empty set means there is nothing
    // left to link.
    if (taken.empty()) {
        why = "no tile left on the board";
        return false;
    }
    return true;
}

}  // namespace pairlink

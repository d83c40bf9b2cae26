/*
 * Turns a folder of JSON files, one per game mode, into level boards plus a list of error lines.
 * LoadAll goes through the containers in order; each file is read, checked for syntax and depth,
 * parsed, and then checked field by field and board by board. A mode is handed out only if its own
 * file gave no error, while the other modes still load. The result for the last folder is kept in
 * a function-level cache, which SetDirectory empties.
 */
#include "scenes/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "platform/core/TextFile.h"
#include "platform/services/GameData.h"
#include "scenes/LevelChecker.h"

namespace pairlink {
namespace {

using json = nlohmann::json;

// A name's position here is cast straight to the enumeration, so reordering or inserting a name
// without the same change in the enumeration silently gives boards another mode.
constexpr const char* kModeNames[] = {"ClassicEasy", "ClassicMedium", "ClassicHard", "Gravity",
                                      "Explosion",   "TimeChallenge", "NoMistake"};
constexpr const char* kGravityNames[] = {"Up", "Down", "Right", "Left", "None"};
constexpr const char* kSizeNames[] = {"Custom", "Large", "Medium", "Small"};
constexpr const char* kPictureSets[] = {"animals", "food", "shapes"};

constexpr const char* kContainerKeys[] = {"GameModeName", "Message", "Hint", "Swap", "Levels"};
// Keys outside this list are reported as unknown, so a new board field needs an entry here as well
// as a read in ReadBoard.
constexpr const char* kBoardKeys[] = {
    "Mode",       "_ArcadeGravityDirection", "ArcadeExplosionItems", "ArcadeExplosionItemsLockedCouple",
    "matrixSize", "maxTypeOfItems",          "timer",                "sizeOfItem",
    "isAutoSearch", "timeb4Search",          "showUpDelay",          "rowItems",
    "columnItem", "itemSprites",             "Message"};

// A level file is three levels deep (mode, board list, board); anything much deeper is a
// mistake, and refusing it keeps the reader and the message printer off deep recursion.
constexpr int kMaxDepth = 32;

// Finds where a text stops being JSON or nests too deep, without exceptions (the web build
// has none).
class ErrorLocator : public nlohmann::json_sax<json> {
public:
    // Filled by parse_error only; when the depth limit stops the parse, byte and reason stay unset
    // and tooDeep tells the two cases apart.
    std::size_t byte = 0;
    std::string reason;
    bool tooDeep = false;
    int depth = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return --depth, true; }
    // Returning false makes the parser stop at once. Depth 32 is still accepted; the 33rd opening
    // bracket sets tooDeep, and nothing afterwards clears it.
    bool Enter() {
        tooDeep = ++depth > kMaxDepth;
        return !tooDeep;
    }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& ex) override {
        // Point at the start of the offending token, where a designer looks for the mistake.
        byte = position >= lastToken.size() + 1 ? position - lastToken.size() + 1 : position;
        // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
        std::string what = ex.what();
        auto column = what.find("column ");
        auto colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
        reason = colon == std::string::npos ? what : what.substr(colon + 2);
        // The last token read can be a whole megabyte of text.
        if (reason.size() > 200) reason = reason.substr(0, 200) + "...";
        return false;
    }
};

std::string JsonErrorPlace(std::string_view text, std::size_t byte) {
    // nlohmann counts the offending character as read: byte is its 1-based position.
    std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n') { ++line; lineStart = i + 1; }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// The name lists are in the order of the enumerations' values.
template <class Enum>
void ReadName(const json& obj, LevelChecker& check, const char* key, LevelChecker::Names names, Enum& out) {
    // Starting from the current value means a missing or unknown name writes the default back
    // unchanged.
    int index = static_cast<int>(out);
    check.Name(obj, key, names, index);
    out = static_cast<Enum>(index);
}

// Fills a board that already holds its defaults. The order matters at the end: the size fields
// must be read before Tiles is called, because the explosion limits depend on it.
void ReadBoard(const json& obj, LevelChecker& check, LevelBoard& b) {
    check.OnlyKeys(obj, kBoardKeys);
    check.Require(obj, "Mode");
    check.Require(obj, "itemSprites");
    ReadName(obj, check, "Mode", kModeNames, b.Mode);
    ReadName(obj, check, "_ArcadeGravityDirection", kGravityNames, b._ArcadeGravityDirection);
    ReadName(obj, check, "matrixSize", kSizeNames, b.matrixSize);
    check.Int(obj, "rowItems", 1, LevelBoard::kMaxRows, b.rowItems);
    check.Int(obj, "columnItem", 1, LevelBoard::kMaxColumns, b.columnItem);
    check.Number(obj, "sizeOfItem", 20, 200, b.sizeOfItem);
    check.Number(obj, "timer", 1, 3600, b.timer);
    check.Bool(obj, "isAutoSearch", b.isAutoSearch);
    check.Number(obj, "timeb4Search", 1, 600, b.timeb4Search);
    check.Number(obj, "showUpDelay", 0.01f, 1, b.showUpDelay);
    check.Name(obj, "itemSprites", kPictureSets, b.itemSprites);
    check.Message(obj, "Message", b.Message);
    // A Custom board of 12 columns and 7 rows has 84 tiles, which allows up to 84 explosion items
    // and 42 locked couples.
    const int tiles = b.Tiles();
    // The upper bound here is only a coarse one; CheckBoard compares the count with the board's
    // actual tiles.
    check.Int(obj, "maxTypeOfItems", 1, 1000, b.maxTypeOfItems);
    check.Int(obj, "ArcadeExplosionItems", 0, tiles, b.ArcadeExplosionItems);
    check.Int(obj, "ArcadeExplosionItemsLockedCouple", 0, tiles / 2, b.ArcadeExplosionItemsLockedCouple);
}

// Rules that tie several fields of a board together.
void CheckBoard(const LevelBoard& b, const LevelFile::Container& c, LevelChecker& check) {
    // A Mode that is missing or misspelt is already marked as failed, so its default is not
    // reported as a mismatch as well.
    if (b.Mode != c.mode && !check.Failed("Mode"))
        check.Fail("Mode", std::string("\"") + KuvoGame::ToString(b.Mode) + "\" does not match the container " + c.object +
                               ", which holds " + c.modeName + " boards");
    // For example, 11 columns and 7 rows make 77 tiles and leave one without a partner. The
    // mistake is booked on rowItems, which also ends the checks below for this board.
    if (b.matrixSize == HandleGameplay::MatrixSize::Custom && b.Tiles() % 2 != 0 && !check.Failed("rowItems") &&
        !check.Failed("columnItem"))
        check.Fail("rowItems", std::to_string(b.columnItem) + " columns x " + std::to_string(b.rowItems) +
                                   " rows make " + std::to_string(b.Tiles()) +
                                   " tiles, an odd count: every tile needs a partner");
    // Each picture needs at least one pair, so half the tiles is the most pictures a board can
    // hold.
    const int half = b.Tiles() / 2;
    if (check.Failed("maxTypeOfItems") || check.Failed("rowItems") || check.Failed("columnItem")) return;
    // Defaults are tested too: a 4 x 4 Custom board has room for 8 pictures, so leaving out
    // maxTypeOfItems fails with the default of 30.
    if (b.maxTypeOfItems > half) {
        check.Fail("maxTypeOfItems", std::to_string(b.maxTypeOfItems) + " pictures is more than half the " +
                                         std::to_string(b.Tiles()) + " tiles (at most " + std::to_string(half) + ")");
    } else if (b.Mode == KuvoGame::GameMode::Explosion && b.maxTypeOfItems + b.ArcadeExplosionItemsLockedCouple > half &&
               !check.Failed("ArcadeExplosionItemsLockedCouple")) {
        // Locked couples take pairs of their own on top of the pictures. With 84 tiles the half is
        // 42, so 30 pictures leave room for 12 couples and a 13th is refused.
        check.Fail("ArcadeExplosionItemsLockedCouple",
                   std::to_string(b.ArcadeExplosionItemsLockedCouple) + " locked couples and " +
                       std::to_string(b.maxTypeOfItems) + " pictures do not fit " + std::to_string(b.Tiles()) +
                       " tiles (pictures + couples at most " + std::to_string(half) + ")");
    }
}

}  // namespace

std::string LevelLoad::ErrorText() const {
    std::string out;
    for (auto& e : errors) out += e + "\n";
    return out;
}

// The order is the load order, and so decides which of two modes with the same name is called the
// earlier one. The list lives as long as the program, which keeps the pointers from ContainerOf
// valid.
const std::vector<LevelFile::Container>& LevelFile::Containers() {
    static const std::vector<Container> list = {
        {KuvoGame::GameMode::ClassicEasy, "ClassicEasy", "_ClassicEasy"},
        {KuvoGame::GameMode::ClassicMedium, "ClassicMedium", "_ClassicMedium"},
        {KuvoGame::GameMode::ClassicHard, "ClassicHard", "_ClassicHard"},
        {KuvoGame::GameMode::NoMistake, "NoMistake", "ArcadeNoMistake"},
        {KuvoGame::GameMode::Explosion, "Explosion", "ArcadeExplosion"},
        {KuvoGame::GameMode::TimeChallenge, "TimeChallenge", "ArcadeTimeChallenge"},
    };
    return list;
}

namespace {
// An empty path means that no override is set.
std::filesystem::path& DirectoryOverride() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

// The override wins over the environment variable, and that wins over the game's data folder. A
// variable that is set but empty is ignored.
std::filesystem::path LevelFile::Directory() {
    if (!DirectoryOverride().empty()) return DirectoryOverride();
    if (const char* env = std::getenv("PAIRLINK_LEVELS"); env && *env) return env;
    return pl::GameData::Directory() / "levels";
}

namespace {
// The last folder read and what it gave: the play scene is built at every level, restart
// and return home, and its levels come from here rather than from the disk each time.
struct LoadCache {
    std::filesystem::path dir;
    std::optional<LevelLoad> load;
};
LoadCache& Cache() {
    static LoadCache cache;
    return cache;
}
}  // namespace

// Dropping the cached result makes the next LoadAll read the disk even when the folder is the same
// as before. An empty path removes the override.
void LevelFile::SetDirectory(std::filesystem::path dir) {
    DirectoryOverride() = std::move(dir);
    Cache().load.reset();
}

// The folder is worked out on every call, so a changed environment variable causes a fresh read.
// Edits to files in an unchanged folder are not noticed, and cached errors are returned again too.
// The caller gets its own copy.
LevelLoad LevelFile::LoadAll() {
    LoadCache& cache = Cache();
    const std::filesystem::path dir = Directory();
    if (!cache.load || cache.dir != dir) {
        cache.load = LoadAll(dir);
        cache.dir = dir;
    }
    return *cache.load;
}

// Errors of all files are gathered, so one bad file does not hide mistakes in the next. A repeated
// GameModeName is reported, but the mode is still added; callers have to look at errors as well as
// modes.
LevelLoad LevelFile::LoadAll(const std::filesystem::path& dir) {
    LevelLoad all;
    for (auto& c : Containers()) {
        LevelLoad one = LoadContainer(dir / (std::string(c.modeName) + ".json"), c);
        all.errors.insert(all.errors.end(), one.errors.begin(), one.errors.end());
        if (one.levels.modes.empty()) continue;
        // ParseContainer adds at most one mode, so the front is the whole result.
        const ModeLevels& m = one.levels.modes.front();
        for (auto& earlier : all.levels.modes)
            if (earlier.GameModeName == m.GameModeName)
                all.errors.push_back(m.file + ": mode " + c.modeName + ", field \"GameModeName\": \"" +
                                     m.GameModeName + "\" is also the name of " + earlier.file +
                                     "; two modes with one name would share their progress");
        all.levels.modes.push_back(m);
    }
    return all;
}

// A file that cannot be read gives one error and no mode, in the same form as the errors from
// parsing.
LevelLoad LevelFile::LoadContainer(const std::filesystem::path& file, const Container& c) {
    std::string why;
    auto text = pl::ReadTextFile(file, kMaxFileBytes, "level file", why);
    if (!text) {
        LevelLoad out;
        if (why == "cannot be read") why = "the level file cannot be read";
        out.errors.push_back(file.string() + ": mode " + c.modeName + ": " + why);
        return out;
    }
    return ParseContainer(*text, file.string(), c);
}

LevelLoad LevelFile::ParseContainer(std::string_view text, const std::string& file, const Container& c) {
    LevelLoad out;
    // The checker writes directly into out.errors, which is why the emptiness test at the end
    // covers everything it found.
    LevelChecker check(file, c.modeName, out.errors);
    ErrorLocator where;
    // This first pass builds no values and only finds the place of a mistake. The second parse
    // then runs on text known to be valid and within the depth limit.
    if (!json::sax_parse(text.begin(), text.end(), &where)) {
        if (where.tooDeep)
            out.errors.push_back(file + ": mode " + c.modeName + ": values nested deeper than " +
                                 std::to_string(kMaxDepth) + " levels");
        else
            out.errors.push_back(file + ": mode " + c.modeName + ": not valid JSON at " +
                                 JsonErrorPlace(text, where.byte) + ": " + where.reason);
        return out;
    }
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (!root.is_object()) {
        check.Fail("", "the file must hold one object with the mode's fields");
        return out;
    }
    ModeLevels mode;
    mode.mode = c.mode;
    mode.container = c.object;
    mode.file = file;
    // The container's own fields have to be checked before the board loop, while the level is
    // still 0, or their messages would name a board.
    check.OnlyKeys(root, kContainerKeys);
    check.Require(root, "GameModeName");
    check.Require(root, "Levels");
    check.Text(root, "GameModeName", true, mode.GameModeName);
    check.Message(root, "Message", mode.Message);
    check.Int(root, "Hint", 0, 999, mode.Hint);
    check.Int(root, "Swap", 0, 999, mode.Swap);
    if (auto it = root.find("Levels"); it != root.end()) {
        if (!it->is_array() || it->empty()) check.Fail("Levels", "must be a list of at least one board");
        else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                check.SetLevel(static_cast<int>(i) + 1);
                const json& obj = (*it)[i];
                if (!obj.is_object()) {
                    check.Fail("", "a board must be an object of fields");
                    // Skipping an entry shifts the later boards in mode.Levels, but the error just
                    // recorded keeps this mode from being handed out.
                    continue;
                }
                LevelBoard b;
                ReadBoard(obj, check, b);
                CheckBoard(b, c, check);
                mode.Levels.push_back(b);
            }
        }
    }
    // One mistake in any board withholds the whole mode, so a caller does not receive boards that
    // partly fell back to defaults.
    if (out.errors.empty()) out.levels.modes.push_back(std::move(mode));
    return out;
}

// The name must match exactly; an unknown one gives a null pointer, which the caller has to test
// for.
const LevelFile::Container* LevelFile::ContainerOf(std::string_view modeName) {
    for (auto& c : Containers())
        if (modeName == c.modeName) return &c;
    return nullptr;
}

}  // namespace pairlink

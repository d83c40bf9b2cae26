/*
 * Turns script text into a time-ordered list of actions, refusing the whole script at the first
 * bad line. Load reads the file, hands its text to Parse, then checks the screenshots' folders.
 * Parse splits each line into words, picks the action by the verb and the number of words after
 * it, and sorts at the end. On failure the result is empty and the message goes to error when the
 * caller gave one.
 */
#include "platform/backend/shared/Script.h"

#include "platform/core/TextFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Compat.h"

namespace pl {
namespace {

// Splits on any whitespace, so a carriage return at a line's end vanishes, and a name or path
// containing a space counts as two words.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}


// The whole word must be a number that fits an int: "12px" and "99999999999" are refused, and so
// is a leading plus sign.
bool Integer(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

// out is written only on success, so a caller's earlier value survives a bad number.
bool Script::ReadNumber(std::string_view text, double& out) {
    double v = 0;
    if (!pl::compat::ParseDouble(text, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

Key Script::KeyNamed(std::string_view name) {
    static const std::pair<std::string_view, Key> names[] = {
        {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},   {"down", Key::Down},
        {"enter", Key::Enter}, {"return", Key::Enter}, {"space", Key::Space}, {"escape", Key::Escape},
        {"esc", Key::Escape},  {"tab", Key::Tab},     {"h", Key::H},     {"s", Key::S},
        {"p", Key::P}};
    std::string lower(name);
    // tolower is defined only for unsigned char values and EOF, hence the parameter type; a plain
    // char may be negative.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (auto& [n, k] : names)
        if (n == lower) return k;
    return Key::None;
}

std::optional<Script> Script::Parse(std::string_view text, std::string* error) {
    Script script;
    int lineNo = 0;
    auto fail = [&](const std::string& why) -> std::optional<Script> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        auto w = Words(line);
        if (w.empty() || w[0].starts_with("#")) continue;
        ScriptAction a;
        a.line = lineNo;
        if (w.size() < 3 || w[0] != "at" || !ReadNumber(w[1], a.at) || a.at < 0)
            return fail("expected \"at SECONDS ACTION ...\"");
        if (a.at > kMaxSeconds) return fail("a step at " + w[1] + " s is later than a day of script time");
        const std::string& verb = w[2];
        // Words after the verb: "at 2 tap PlayButton" has four words, so args is 1.
        const size_t args = w.size() - 3;
        if (verb == "tap" && args == 1) {
            a.kind = ScriptAction::Kind::Tap;
            a.name = w[3];
        } else if (verb == "tapcell" && args == 2) {
            a.kind = ScriptAction::Kind::TapCell;
            // Negative numbers pass here; whether the cell exists is left to the locator when the
            // step plays.
            if (!Integer(w[3], a.row) || !Integer(w[4], a.column)) return fail("tapcell takes a row and a column");
        } else if (verb == "tapworld" && args == 2) {
            a.kind = ScriptAction::Kind::TapWorld;
            double x = 0, y = 0;
            if (!ReadNumber(w[3], x) || !ReadNumber(w[4], y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
                return fail("tapworld takes two world coordinates");
            a.world = {static_cast<float>(x), static_cast<float>(y)};
        } else if (verb == "key" && args == 1) {
            a.kind = ScriptAction::Kind::Key;
            a.key = KeyNamed(w[3]);
            if (a.key == Key::None) return fail("unknown key " + w[3]);
        } else if (verb == "screenshot" && args == 1) {
            a.kind = ScriptAction::Kind::Screenshot;
            a.name = w[3];
        } else if (verb == "size" && args == 2) {
            a.kind = ScriptAction::Kind::Resize;
            if (!Integer(w[3], a.row) || !Integer(w[4], a.column) || a.row <= 0 || a.column <= 0)
                return fail("size takes a width and a height in pixels");
        } else if (verb == "quit" && args == 0) {
            a.kind = ScriptAction::Kind::Quit;
        } else {
            return fail("unknown action \"" + verb + "\" or wrong number of arguments");
        }
        script.actions.push_back(std::move(a));
    }
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string* error) {
    auto refuse = [&](const std::string& why) -> std::optional<Script> {
        if (error) *error = why;
        return std::nullopt;
    };
    namespace fs = std::filesystem;
    std::string why;
    const auto text = ReadTextFile(path, kMaxFileBytes, "script", why);
    if (!text) return refuse(why == "cannot be read" ? "cannot read " + path : path + " " + why);
    auto s = Parse(*text, error);
    if (!s) {
        // Parse has filled in "line N: ...", which becomes "path, line N: ...".
        if (error) *error = path + ", " + *error;
        return s;
    }
    // A screenshot is refused at the start, not after a long run: the game writes into
    // folders that exist and makes none.
    for (const ScriptAction& a : s->actions) {
        if (a.kind != ScriptAction::Kind::Screenshot) continue;
        const fs::path folder = fs::path(a.name).parent_path();
        std::error_code ec;
        // A bare file name has no parent folder and passes. With the error_code form a folder that
        // cannot be examined counts as missing instead of throwing.
        if (!folder.empty() && !fs::is_directory(folder, ec))
            return refuse(path + ", line " + std::to_string(a.line) + ": the screenshot's folder " + folder.string() +
                          " does not exist");
    }
    return s;
}

}  // namespace pl

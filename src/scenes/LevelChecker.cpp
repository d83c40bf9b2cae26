/*
 * Reads typed values out of JSON objects and reports mistakes as text instead of throwing. A
 * caller sets the level, then passes an object, a key and the accepted range or list; the out
 * parameter is written only once the value has passed, so the default already in it survives a
 * missing or wrong field. A missing key is silent here unless Require is called for it. Mistakes
 * go through Fail, which appends one line to the caller's list and marks the field, so that later
 * checks can ask Failed before building on its value.
 */
#include "scenes/LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

namespace pairlink {

using json = nlohmann::json;

// The error list is held by reference, so it must outlive the checker.
LevelChecker::LevelChecker(std::string file, std::string mode, std::vector<std::string>& errors)
    : file_(std::move(file)), mode_(std::move(mode)), errors_(errors) {}

// Clearing the marks lets the same field name be judged afresh on the next board; messages already
// recorded stay.
void LevelChecker::SetLevel(int level) {
    level_ = level;
    failed_.clear();
}

namespace {
// Longest part of a file's value that a message repeats.
constexpr std::size_t kShownChars = 40;

// The replace handler substitutes invalid UTF-8, on which dump would otherwise throw. Escaping
// also keeps a line break inside a value from splitting the message.
std::string Escaped(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }
}  // namespace

std::string LevelChecker::Cut(std::string_view text) {
    if (text.size() <= kShownChars) return std::string(text);
    return std::string(text.substr(0, kShownChars)) + "...";
}

std::string LevelChecker::Quote(const json& value) {
    std::string shown = Escaped(value);
    if (shown.size() <= kShownChars) return shown;
    return Cut(shown) + " (" + std::to_string(shown.size()) + " characters)";
}

void LevelChecker::Fail(std::string_view field, std::string_view problem) {
    std::string line = file_ + ": mode " + mode_;
    if (level_ > 0) line += ", level " + std::to_string(level_);
    // A key is shown escaped, without its quotes, and cut like any value.
    if (!field.empty()) {
        std::string key = Escaped(json(std::string(field)));
        line += ", field \"" + Cut(std::string_view(key).substr(1, key.size() - 2)) + "\"";
    }
    line += ": ";
    line += problem;
    errors_.push_back(std::move(line));
    failed_.emplace(field);
}

bool LevelChecker::Failed(std::string_view field) const { return failed_.find(field) != failed_.end(); }

void LevelChecker::OnlyKeys(const json& obj, Names allowed) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* k : allowed) known = known || it.key() == k;
        if (!known) Fail(it.key(), "unknown key");
    }
}

void LevelChecker::Require(const json& obj, const char* key) {
    if (!obj.contains(key)) Fail(key, "missing");
}

// A float without a fraction, such as 12.0, counts as whole; 12.5 does not. The range is tested on
// the double before the cast, so 5000000000 is reported instead of overflowing int.
void LevelChecker::Int(const json& obj, const char* key, int lo, int hi, int& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    double v = 0;
    std::string written;  // the number as the file has it, for the message
    if (it->is_number_unsigned()) {
        v = static_cast<double>(it->get<std::uint64_t>());
        written = std::to_string(it->get<std::uint64_t>());
    } else if (it->is_number_integer()) v = static_cast<double>(it->get<std::int64_t>());
    else if (it->is_number_float() && std::floor(it->get<double>()) == it->get<double>()) v = it->get<double>();
    else return Fail(key, "must be a whole number, not " + Quote(*it));
    if (v < lo || v > hi)
        return Fail(key, (written.empty() ? Format(v) : written) + " is out of range " + std::to_string(lo) + ".." +
                             std::to_string(hi));
    out = static_cast<int>(v);
}

// The float bounds are widened to double for the test: 0.01f is slightly below 0.01, so a 0.01 in
// the file passes a lower bound of 0.01f.
void LevelChecker::Number(const json& obj, const char* key, float lo, float hi, float& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_number()) return Fail(key, "must be a number, not " + Quote(*it));
    const double v = it->get<double>();
    // A whole number is shown as the file has it (a double would round 2^64 - 1 off).
    if (!(v >= lo && v <= hi))
        return Fail(key, (it->is_number_integer() ? it->dump() : Format(v)) + " is out of range " + Format(lo) + ".." + Format(hi));
    out = static_cast<float>(v);
}

void LevelChecker::Bool(const json& obj, const char* key, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_boolean()) return Fail(key, "must be true or false, not " + Quote(*it));
    out = it->get<bool>();
}

void LevelChecker::Text(const json& obj, const char* key, bool nonEmpty, std::string& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_string()) return Fail(key, "must be a text, not " + Quote(*it));
    if (nonEmpty && it->get<std::string>().empty()) return Fail(key, "must not be empty");
    out = it->get<std::string>();
}

// Rounds each stretch between line breaks up to whole panel lines: 36 letters give (36 + 35) / 36
// = 1, 37 give 2. An empty stretch still takes one line, so an empty text counts as 1 and a
// trailing line break adds one.
int LevelChecker::MessageLines(std::string_view text) {
    int lines = 0, letters = 0;
    auto endLine = [&] { lines += std::max(1, (letters + kMessageLetters - 1) / kMessageLetters); };
    for (unsigned char c : text) {
        if (c == '\n') {
            endLine();
            letters = 0;
        } else if ((c & 0xC0) != 0x80) {
            ++letters;  // UTF-8: count letters, not bytes
        }
    }
    endLine();
    return lines;
}

// Works on a copy, so a text that is too long leaves the default in place. The Failed test keeps a
// value of the wrong type from being reported a second time for its length.
void LevelChecker::Message(const json& obj, const char* key, std::string& out) {
    std::string text = out;
    Text(obj, key, false, text);
    if (Failed(key)) return;
    if (const int lines = MessageLines(text); lines > kMessageLines)
        return Fail(key, "needs about " + std::to_string(lines) + " lines on the start panel, which shows " +
                             std::to_string(kMessageLines) + " of about " + std::to_string(kMessageLetters) +
                             " letters: shorten it");
    out = text;
}

// Returns -1 both for a missing key and for a wrong value; only the wrong value is reported. The
// match is exact, including case.
int LevelChecker::FindName(const json& obj, const char* key, Names names) {
    auto it = obj.find(key);
    if (it == obj.end()) return -1;
    std::string choices;
    for (const char* n : names) choices += std::string(choices.empty() ? "" : ", ") + n;
    if (!it->is_string()) {
        Fail(key, "must be one of " + choices + ", not " + Quote(*it));
        return -1;
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (it->get<std::string>() == names[i]) return static_cast<int>(i);
    Fail(key, Quote(*it) + " is not one of " + choices);
    return -1;
}

void LevelChecker::Name(const json& obj, const char* key, Names names, int& index) {
    if (int i = FindName(obj, key, names); i >= 0) index = i;
}

void LevelChecker::Name(const json& obj, const char* key, Names names, std::string& name) {
    if (int i = FindName(obj, key, names); i >= 0) name = names[static_cast<std::size_t>(i)];
}

// The stream's default of six significant digits drops trailing zeros, but turns 1234567 into
// 1.23457e+06.
std::string LevelChecker::Format(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace pairlink

/*
 * Walks UTF-8 text one character at a time to convert between byte positions and UTF-16 code
 * units. Length and Advance both step with Next, so they count by the same rule.
 */
#include "storage/Utf16Text.h"

namespace {
// How far one character moves the walk in each of the two measures.
struct Step {
    std::size_t bytes;
    std::size_t units;
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The character at pos: its length in bytes and in UTF-16 code units.
Step Next(std::string_view text, std::size_t pos) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
    std::size_t left = text.size() - pos;
    unsigned char c = at(0);
    if (c < 0x80) return {1, 1};
    // Leads C0 and C1 could only encode ASCII in two bytes, so they are not accepted.
    if (c >= 0xC2 && c <= 0xDF && left >= 2 && IsContinuation(at(1))) return {2, 1};
    if (c >= 0xE0 && c <= 0xEF && left >= 3 && IsContinuation(at(1)) && IsContinuation(at(2))) {
        bool overlong = c == 0xE0 && at(1) < 0xA0;
        bool surrogate = c == 0xED && at(1) >= 0xA0;
        if (!overlong && !surrogate) return {3, 1};
    }
    if (c >= 0xF0 && c <= 0xF4 && left >= 4 && IsContinuation(at(1)) && IsContinuation(at(2)) &&
        IsContinuation(at(3))) {
        bool overlong = c == 0xF0 && at(1) < 0x90;
        bool tooHigh = c == 0xF4 && at(1) >= 0x90;
        if (!overlong && !tooHigh) return {4, 2};
    }
    return {1, 1};
}
}  // namespace

std::size_t Utf16Text::Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        Step s = Next(text, pos);
        pos += s.bytes;
        units += s.units;
    }
    return units;
}

// Zero units return pos at once, even at the end of the text, so an empty last string can be read.
std::optional<std::size_t> Utf16Text::Advance(std::string_view text, std::size_t pos, std::size_t units) {
    while (units > 0) {
        if (pos >= text.size()) return std::nullopt;
        Step s = Next(text, pos);
        if (s.units > units) return std::nullopt;
        pos += s.bytes;
        units -= s.units;
    }
    return pos;
}

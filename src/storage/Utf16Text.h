#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

// Lengths of UTF-8 text counted in UTF-16 code units, the unit in which string-array entries
// record their lengths. A byte that does not start a valid UTF-8 sequence counts as one unit
// on its own, so any text has a length and reads back byte for byte.
class Utf16Text {
public:
    static std::size_t Length(std::string_view text);
    // The byte position after `units` code units from byte position `pos`; nothing when the
    // text ends first or the count would split a character that takes two units.
    static std::optional<std::size_t> Advance(std::string_view text, std::size_t pos, std::size_t units);
};

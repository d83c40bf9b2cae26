#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base64 with the standard alphabet ("+", "/") and "=" padding, no line breaks: the form in
// which packed blocks sit in the preference store.
class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    // Nothing for text that Encode could not have written: a length that is not a multiple
    // of four, a character outside the alphabet, misplaced padding or stray low bits.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

/*
 * Checks a strict Base64 codec and the counting of UTF-16 units in UTF-8 text. Encoding and
 * decoding must mirror each other, and text that the encoder would not produce decodes to nullopt
 * instead of a best guess. The counting tests take byte offsets in and give byte offsets out,
 * while lengths are in UTF-16 units.
 */
#include "storage/Base64.h"

#include <gtest/gtest.h>

#include "storage/Utf16Text.h"

namespace {

TEST(Base64, EncodesTheStandardAlphabetWithPadding) {
    struct Row {
        std::vector<std::uint8_t> bytes;
        const char* text;
    };
    const Row rows[] = {{{}, ""},
                        {{'f'}, "Zg=="},
                        {{'f', 'o'}, "Zm8="},
                        {{'f', 'o', 'o'}, "Zm9v"},
                        {{'f', 'o', 'o', 'b', 'a', 'r'}, "Zm9vYmFy"},
                        {{0xfb, 0xff, 0xbf}, "+/+/"},
                        {{0, 0, 0, 0}, "AAAAAA=="}};
    for (const auto& row : rows) {
        EXPECT_EQ(Base64::Encode(row.bytes), row.text);
        EXPECT_EQ(Base64::Decode(row.text), row.bytes) << row.text;
    }
}

TEST(Base64, RefusesWhatItCouldNotHaveWritten) {
    for (const char* text : {"A", "AB", "ABC", "A===", "====", "Zg=", "Zg==Zg==", "Z=g=", "Zh==", "Zm9=", "Zm-v",
                             "Zm_v", "Zm9v\n", " Zm9v", "Zm9v|", "Zg\0="})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    // In the loop a const char* ends at its first NUL, so only a view with an explicit length
    // brings the NUL itself to the decoder.
    EXPECT_EQ(Base64::Decode(std::string_view("Zg\0=", 4)), std::nullopt);
}

TEST(Utf16Text, CountsCodeUnitsAndStopsAtWholeCharacters) {
    struct Row {
        std::string text;
        size_t units;
    };
    const Row rows[] = {{"", 0},           {"abc", 3},           {"é", 1},
                        {"€", 1},          {"🎉", 2},             {"a🎉b", 4},
                        {"\xff", 1},       {"\xc3", 1},          {"\xe2\x82", 2},
                        {"\xed\xa0\x80", 3},  // an encoded surrogate is three stray bytes
                        {"\xf0\x9f\x8e", 3}, {std::string("\0", 1), 1}};
    for (const auto& row : rows) EXPECT_EQ(Utf16Text::Length(row.text), row.units) << row.text;

    EXPECT_EQ(Utf16Text::Advance("a🎉b", 0, 1), 1u);
    // From byte 1, two units cover the emoji's four bytes, so the result is 1 + 4 = 5.
    EXPECT_EQ(Utf16Text::Advance("a🎉b", 1, 2), 5u);
    EXPECT_EQ(Utf16Text::Advance("a🎉b", 1, 1), std::nullopt);  // half of the emoji
    EXPECT_EQ(Utf16Text::Advance("a🎉b", 5, 1), 6u);
    EXPECT_EQ(Utf16Text::Advance("a🎉b", 5, 2), std::nullopt);
    EXPECT_EQ(Utf16Text::Advance("ab", 2, 0), 2u);
}

}  // namespace

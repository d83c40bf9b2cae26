// What the log writes to the terminal: text from outside (a settings file, a level file)
// may hold control characters, which must never reach the terminal as they are.
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, ControlCharactersAreWrittenOutNotSent) {
    struct Case { std::string text, shown; };
    const Case cases[] = {
        {"plain text, umlauts \xc3\xa4 and emoji \xf0\x9f\x8d\x8e", "plain text, umlauts \xc3\xa4 and emoji \xf0\x9f\x8d\x8e"},
        {"refused address \x1b[2J\x1b[H", "refused address \\x1b[2J\\x1b[H"},
        {"two\nlines\r\tand a bell\x07", "two\\nlines\\r\\tand a bell\\x07"},
        {std::string("nul \0 and del \x7f", 15), "nul \\x00 and del \\x7f"},
        {"eight-bit CSI \xc2\x9b" "2J", "eight-bit CSI \\u009b2J"},
    };
    for (const Case& c : cases) EXPECT_EQ(pl::Log::Escaped(c.text), c.shown);
#ifndef __EMSCRIPTEN__  // node's wasm runtime writes stderr past the capture

    pl::Log::SetEcho(true);
    ::testing::internal::CaptureStderr();
    pl::Log::Error("Ad address refused: \x1b]0;title\x07");
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    pl::Log::SetEcho(false);
    EXPECT_EQ(echoed, "[error] Ad address refused: \\x1b]0;title\\x07\n");
    EXPECT_TRUE(pl::Log::Contains("Ad address refused: \x1b]0;title\x07")) << "the record keeps the text as written";
#endif
}

}  // namespace

// The stand-ins for what the browser's C++ library lacks read and write numbers exactly as
// the standard forms do: the same texts accepted and refused, the same shortest texts.
#include "platform/core/Compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using pl::compat::ParseDoubleFallback;
using pl::compat::ShortestTextFallback;

// Runs the fallback number routines and the ones the build selects over the same inputs, so the
// two cannot drift apart unnoticed. Reading is checked on accepted and refused texts, writing on
// exact texts and on values that must survive a round trip, and bit copying on known patterns.
TEST(Compat, ReadsWholeTextsAsNumbersAndRefusesTheRest) {
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"0", true, 0},          {"10", true, 10},         {"-2.5", true, -2.5},     {"0.0333", true, 0.0333},
        {"1e3", true, 1000},     {"1E-2", true, 0.01},     {".5", true, 0.5},        {"5.", true, 5},
        {"", false, 0},          {"+1", false, 0},         {" 1", false, 0},         {"1 ", false, 0},
        {"1x", false, 0},        {"0x10", false, 0},       {"-0x1p3", false, 0},     {"--1", false, 0},
        {"e5", false, 0},        {"-", false, 0},
    };
    for (const Case& c : cases) {
        // No text in the table means -99, so a parser that writes before refusing is caught.
        double out = -99;
        EXPECT_EQ(ParseDoubleFallback(c.text, out), c.ok) << '"' << c.text << '"';
        if (c.ok) EXPECT_DOUBLE_EQ(out, c.value) << c.text;
        else EXPECT_EQ(out, -99) << "a refused text changed the value: " << c.text;
        double std = -99;
        EXPECT_EQ(pl::compat::ParseDouble(c.text, std), c.ok) << "the build's own reader disagrees on " << c.text;
    }
}

TEST(Compat, WritesTheShortestTextThatReadsBack) {
    struct Case { double value; const char* text; };
    const Case cases[] = {{10, "10"}, {2.5, "2.5"}, {0.1, "0.1"}, {-3, "-3"}, {1e20, "1e+20"}, {0, "0"}, {1.0 / 3, "0.3333333333333333"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestTextFallback(c.value), c.text);
        EXPECT_EQ(pl::compat::ShortestText(c.value), c.text);
    }
    // Includes the largest finite double and 5e-324, the smallest above zero, where digits or
    // range are most easily lost.
    for (double v : {3.14159, 1e-7, 123456.789, std::numeric_limits<double>::max(), 5e-324}) {
        double back = 0;
        ASSERT_TRUE(ParseDoubleFallback(ShortestTextFallback(v), back));
        // Compared exactly, as the shortest text must still lead back to the very same double.
        EXPECT_EQ(back, v) << ShortestTextFallback(v);
        EXPECT_EQ(ShortestTextFallback(v), pl::compat::ShortestText(v));
    }
}

TEST(Compat, CopiesBitsUnchanged) {
    EXPECT_EQ(pl::compat::BitCast<std::uint32_t>(1.0f), 0x3F800000u);
    EXPECT_EQ(pl::compat::BitCast<float>(0xC0490FDBu), -3.14159274f);
    // A NaN never equals itself, so the check is on isnan and on the bits; the lowest bit set here
    // shows that the payload survives too.
    const float nan = pl::compat::BitCast<float>(0x7FC00001u);
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_EQ(pl::compat::BitCast<std::uint32_t>(nan), 0x7FC00001u);
}

}  // namespace

// The stored form of every kind, and entries written through one encoder class read back
// through the other.
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>

#include "PrefsFixture.h"
#include "platform/core/Compat.h"

namespace {
using pl::Color;
using pl::Quaternion;
using pl::Vec2;
using pl::Vec3;

template <class E>
class EncoderFormat : public PrefsFixture {};
// Every TYPED_TEST of this fixture is instantiated once for each type in Encoders, so one table of
// expected texts binds SaveLevel and ValueStoreX to the same stored form.
TYPED_TEST_SUITE(EncoderFormat, Encoders);

// The expected texts are literals and not the result of a round trip. A change made alike to a
// writer and its reader would still read back, but it fails here, because entries stored earlier
// would no longer match.
TYPED_TEST(EncoderFormat, StoresEachKindInItsPackedForm) {
    using E = TypeParam;
    // Holding each write as a std::function lets one table mix setters that take different
    // argument types.
    struct Case {
        const char* what;
        std::function<bool()> write;
        const char* stored;
    };
    // Booleans are packed lowest bit first after a tag byte and a four-byte count: {true, false,
    // true} sets bits 0 and 2, giving 5, and eleven values need a second byte. In a string array
    // the lengths come before the first "|", so the bar inside "c|d" is plain text. Lengths count
    // UTF-16 units: "é" is 1 and "🎉" is 2, although they take 2 and 4 bytes in UTF-8.
    const Case cases[] = {
        {"int array", [] { return E::SetIntArray("k", {1, 256}); }, "AQEAAAAAAQAA"},
        {"negative ints", [] { return E::SetIntArray("k", {-1, INT_MIN}); }, "Af////8AAACA"},
        {"empty int array", [] { return E::SetIntArray("k", {}); }, "AQ=="},
        {"float array", [] { return E::SetFloatArray("k", {1.5f, -2}); }, "AAAAwD8AAADA"},
        {"bool array", [] { return E::SetBoolArray("k", {true, false, true}); }, "AgMAAAAF"},
        {"bool array over two bytes",
         [] { return E::SetBoolArray("k", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}); }, "AgsAAAD/BQ=="},
        {"empty bool array", [] { return E::SetBoolArray("k", {}); }, "AgAAAAA="},
        {"string array", [] { return E::SetStringArray("k", {"ab", "", "c|d"}); }, "AwIAAw==|abc|d"},
        {"empty string array", [] { return E::SetStringArray("k", std::vector<std::string>{}); }, "Aw==|"},
        {"lengths in UTF-16 units", [] { return E::SetStringArray("k", {"é", "🎉"}); }, "AwEC|é🎉"},
        {"vector3", [] { return E::SetVector3("k", Vec3(1, 2, 0)); }, "AAAAgD8AAABAAAAAAA=="},
        {"quaternion", [] { return E::SetQuaternion("k", Quaternion::identity()); }, "AAAAAAAAAAAAAAAAAAAAgD8="},
        {"colour", [] { return E::SetColor("k", Color{1, 0.5f, 0, 1}); }, "AAAAgD8AAAA/AAAAAAAAgD8="},
        {"vector2 array", [] { return E::SetVector2Array("k", {Vec2(1, 2), Vec2(3, 4)}); },
         "BAAAgD8AAABAAABAQAAAgEA="},
        {"vector3 array", [] { return E::SetVector3Array("k", {Vec3(1, 2, 3)}); }, "BQAAgD8AAABAAABAQA=="},
        {"quaternion array", [] { return E::SetQuaternionArray("k", {Quaternion::identity()}); },
         "BgAAAAAAAAAAAAAAAAAAgD8="},
        {"colour array", [] { return E::SetColorArray("k", {Color{1, 0.5f, 0, 1}}); }, "BwAAgD8AAAA/AAAAAAAAgD8="},
    };
    // All rows share the key "k", so a write that stores nothing leaves the previous row's text to
    // be compared. The checks are EXPECT, so one bad row does not hide the rest.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.write()) << c.what;
        // The fixture is a template that depends on TypeParam, so the inherited Stored is found
        // only through this->.
        EXPECT_EQ(this->Stored("k"), c.stored) << c.what;
    }
    EXPECT_TRUE(pl::Log::Lines().empty());
}

TYPED_TEST(EncoderFormat, ScalarsAreNativeIntegers) {
    using E = TypeParam;
    EXPECT_TRUE(E::SetBool("sound", true));
    // The default -5 is neither 0 nor 1, so a missing entry cannot pass for a stored boolean.
    EXPECT_EQ(pl::PlayerPrefs::GetInt("sound", -5), 1);
    EXPECT_TRUE(E::SetBool("sound", false));
    EXPECT_EQ(pl::PlayerPrefs::GetInt("sound", -5), 0);

    struct Long {
        std::int64_t value;
        int low, high;
    };
    // The halves are signed ints holding raw bits. 0x80000000 has only bit 31 set, so its low half
    // reads as INT_MIN while the high half stays 0; -(1LL << 32) has a zero low half and a high
    // half of all ones, which is -1.
    const Long longs[] = {{0, 0, 0},
                          {-1, -1, -1},
                          {1LL << 32, 0, 1},
                          {(1LL << 32) - 1, -1, 0},
                          {0x80000000LL, INT_MIN, 0},
                          {INT64_MAX, -1, INT_MAX},
                          {INT64_MIN, 0, INT_MIN},
                          {-(1LL << 32), 0, -1}};
    for (auto [value, low, high] : longs) {
        E::SetLong("coins", value);
        // No row expects 7, so an absent half shows up as a mismatch here and below.
        EXPECT_EQ(pl::PlayerPrefs::GetInt("coins_lowBits", 7), low) << value;
        EXPECT_EQ(pl::PlayerPrefs::GetInt("coins_highBits", 7), high) << value;
        EXPECT_EQ(E::GetLong("coins"), value);
        int splitLow = 7, splitHigh = 7;
        E::SplitLong(value, splitLow, splitHigh);
        EXPECT_EQ(splitLow, low);
        EXPECT_EQ(splitHigh, high);
    }
    // These halves bypass SetLong to test the joining alone. The low half must be widened as
    // unsigned: sign-extending -1 would fill the upper 32 bits too and give -1 instead of
    // 4294967295.
    pl::PlayerPrefs::SetInt("raw_lowBits", -1);
    pl::PlayerPrefs::SetInt("raw_highBits", 0);
    EXPECT_EQ(E::GetLong("raw"), (1LL << 32) - 1);
}

// Write through one class, read through the other, for every kind.
template <class Pair>
class CrossClass : public PrefsFixture {};
using Pairs = ::testing::Types<std::pair<SaveLevel, ValueStoreX>, std::pair<ValueStoreX, SaveLevel>>;
// Both orders of the pair are listed, so each class is tested as the writer and as the reader.
TYPED_TEST_SUITE(CrossClass, Pairs);

TYPED_TEST(CrossClass, EveryKindReadsBackThroughTheOtherClass) {
    using W = typename TypeParam::first_type;
    using R = typename TypeParam::second_type;
    // The extremes would suffer from any detour through rounded decimal text or from flushing
    // subnormals to zero. NaN is left out because it never equals itself, which would fail the
    // vector comparison; it has its own test below.
    const std::vector<float> floats{0, -0.0f, 1e-30f, FLT_MAX, FLT_TRUE_MIN, -INFINITY, 3.14159f};
    const std::vector<Vec2> v2{{1, -1}, {0.25f, 1e9f}};
    const std::vector<Vec3> v3{{1, 2, 3}, {-4, 5.5f, -6}, {0, 0, 1e-20f}};
    const std::vector<Quaternion> qs{{0.5f, -0.5f, 0.5f, 0.5f}, Quaternion::identity()};
    const std::vector<Color> cs{{1, 0.5f, 0.25f, 0}, {0, 0, 0, 1}};
    // 77 values fill nine bytes and leave five bits in a tenth. The period of 3 does not divide 8,
    // so neighbouring bytes differ and a shifted byte is noticed.
    std::vector<bool> bools(77);
    for (size_t i = 0; i < bools.size(); ++i) bools[i] = i % 3 == 0;
    // 255 is the largest length a single byte can hold, and the 64 trailing zero bytes catch text
    // cut at the first NUL.
    const std::vector<std::string> texts{"LV1", "", "a|b|", "Ünïcode ✓ 🎉", std::string(255, 'x'),
                                         std::string(127, 'z') + std::string(64, '\0')};

    ASSERT_TRUE(W::SetBool("bool", true));
    ASSERT_TRUE(W::SetIntArray("ints", {0, -7, INT_MAX, INT_MIN}));
    ASSERT_TRUE(W::SetFloatArray("floats", floats));
    ASSERT_TRUE(W::SetVector2Array("v2", v2));
    ASSERT_TRUE(W::SetVector3Array("v3", v3));
    ASSERT_TRUE(W::SetQuaternionArray("quats", qs));
    ASSERT_TRUE(W::SetColorArray("colours", cs));
    ASSERT_TRUE(W::SetBoolArray("bools", bools));
    ASSERT_TRUE(W::SetStringArray("texts", texts));
    ASSERT_TRUE(W::SetVector2("camera2", Vec2(3, -4)));
    ASSERT_TRUE(W::SetVector3("camera", Vec3(1.5f, -2.5f, -10)));
    ASSERT_TRUE(W::SetQuaternion("turn", qs[0]));
    ASSERT_TRUE(W::SetColor("tint", cs[0]));
    W::SetLong("coins", -1234567890123LL);

    EXPECT_TRUE(R::GetBool("bool"));
    EXPECT_EQ(R::GetIntArray("ints"), (std::vector<int>{0, -7, INT_MAX, INT_MIN}));
    EXPECT_EQ(R::GetFloatArray("floats"), floats);
    EXPECT_EQ(R::GetVector2Array("v2"), v2);
    EXPECT_EQ(R::GetVector3Array("v3"), v3);
    EXPECT_EQ(R::GetQuaternionArray("quats"), qs);
    EXPECT_EQ(R::GetColorArray("colours"), cs);
    EXPECT_EQ(R::GetBoolArray("bools"), bools);
    EXPECT_EQ(R::GetStringArray("texts"), texts);
    EXPECT_EQ(R::GetVector2("camera2"), Vec2(3, -4));
    EXPECT_EQ(R::GetVector3("camera"), Vec3(1.5f, -2.5f, -10));
    EXPECT_EQ(R::GetQuaternion("turn"), qs[0]);
    EXPECT_EQ(R::GetColor("tint"), cs[0]);
    EXPECT_EQ(R::GetLong("coins"), -1234567890123LL);
    // A vector is a float array, so the array getter reads it too.
    EXPECT_EQ(R::GetFloatArray("camera"), (std::vector<float>{1.5f, -2.5f, -10}));
    // The streamed message is evaluated only when the expectation fails, which means the log has a
    // line, so index 0 exists.
    EXPECT_TRUE(pl::Log::Lines().empty()) << this->LogLines()[0];
}

// Comparing the values would fail even for a perfect copy, since NaN is unequal to itself, so the
// bits are compared. The nonzero low bits show whether the payload survives and not merely the
// fact of being NaN.
TYPED_TEST(CrossClass, NaNKeepsItsBits) {
    using W = typename TypeParam::first_type;
    using R = typename TypeParam::second_type;
    float nan = pl::compat::BitCast<float>(0x7fc01234u);
    W::SetFloatArray("k", {nan});
    auto back = R::GetFloatArray("k");
    // ASSERT stops the test here, because back[0] on an empty vector would be out of range.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(pl::compat::BitCast<uint32_t>(back[0]), 0x7fc01234u);
}

}  // namespace

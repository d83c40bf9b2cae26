// Entries the encoder refuses: each gives its log line and an empty result, and leaves the
// stored entry as it was. Store failures turn into false.
#include <functional>

#include "PrefsFixture.h"

namespace {
using pl::Color;
using pl::PlayerPrefs;
using pl::Quaternion;
using pl::Vec3;

// E is the encoder under test, so each test below runs once for every type in Encoders. The base
// class depends on E, which is why inherited members are reached through this->.
template <class E>
class EncoderFailure : public PrefsFixture {};
TYPED_TEST_SUITE(EncoderFailure, Encoders);

TYPED_TEST(EncoderFailure, RefusedEntriesLogOneLineAndReadAsEmpty) {
    using E = TypeParam;
    // Storing and reading are separate steps so that the loop can record the entry and clear the
    // log between them.
    struct Row {
        const char* what;
        std::function<void()> store;  // puts the entry under "k"
        std::function<bool()> readIsEmpty;
        const char* line;
    };
    // Turns a raw stored text into a store step. The pointer is captured by value, which is enough
    // because the callers pass string literals.
    auto text = [](const char* t) { return [t] { PlayerPrefs::SetString("k", t); }; };
    auto ints = [] { return E::GetIntArray("k").empty(); };
    auto bools = [] { return E::GetBoolArray("k").empty(); };
    auto strings = [] { return E::GetStringArray("k").empty(); };
    // The size is checked before the tag, and that decides the message. One Vector3 is 12 bytes,
    // not a multiple of a Vector2's 8, so it is corrupt; two are 24 bytes, which would fit three
    // Vector2s, so only the tag gives them away. Likewise 3 bools take 4 bytes of count and 1 of
    // bits, which is not whole ints, while 32 bools take 4 + 4 = 8 and get as far as the tag.
    const Row rows[] = {
        {"12 data bytes are not whole Vector2s", [] { E::SetVector3Array("k", {Vec3(1, 2, 3)}); },
         [] { return E::GetVector2Array("k").empty(); }, "error: Corrupt preference file for k"},
        {"24 data bytes of another tag", [] { E::SetVector3Array("k", {Vec3(1, 2, 3), Vec3(4, 5, 6)}); },
         [] { return E::GetVector2Array("k").empty(); }, "error: k is not a Vector2 array"},
        {"floats read as ints", [] { E::SetFloatArray("k", {1, 2}); }, ints, "error: k is not a Int32 array"},
        {"ints read as quaternions", [] { E::SetIntArray("k", {1, 2, 3, 4}); },
         [] { return E::GetQuaternionArray("k").empty(); }, "error: k is not a Quaternion array"},
        {"ints read as colours", [] { E::SetIntArray("k", {1, 2, 3, 4}); },
         [] { return E::GetColorArray("k").empty(); }, "error: k is not a Color array"},
        {"ints read as floats", [] { E::SetIntArray("k", {1}); },
         [] { return E::GetFloatArray("k").empty(); }, "error: k is not a Float array"},
        {"3 bools are 5 data bytes", [] { E::SetBoolArray("k", {true, true, true}); }, ints,
         "error: Corrupt preference file for k"},
        {"32 bools are 8 data bytes", [] { E::SetBoolArray("k", std::vector<bool>(32, true)); }, ints,
         "error: k is not a Int32 array"},
        {"empty block", text(""), ints, "error: Corrupt preference file for k"},
        {"an integer entry has no text", [] { PlayerPrefs::SetInt("k", 5); }, ints,
         "error: Corrupt preference file for k"},
        {"not Base64", text("not base64!"), ints, "error: Corrupt preference file for k"},
        {"a string array read as numbers", [] { E::SetStringArray("k", {"a"}); }, ints,
         "error: Corrupt preference file for k"},
        {"stray bits under the padding", text("AR=="), ints, "error: Corrupt preference file for k"},
        {"bool block under 5 bytes", text("AgMA"), bools, "error: Corrupt preference file for k"},
        {"ints read as bools", [] { E::SetIntArray("k", {1}); }, bools, "error: k is not a boolean array"},
        {"negative bool count", text("Av////8="), bools, "error: Corrupt preference file for k"},
        {"bools not Base64", text("Ag$$AAAF"), bools, "error: Corrupt preference file for k"},
        {"no separator", text("AwIAAw=="), strings, "error: Corrupt preference file for k"},
        {"separator before position 4", text("Aw=|abc"), strings, "error: Corrupt preference file for k"},
        {"a length runs past the end", text("AwIAAw==|ab"), strings, "error: Corrupt preference file for k"},
        {"header not Base64", text("Aw*=|abc"), strings, "error: Corrupt preference file for k"},
        {"header of another tag", text("AQID|abc"), strings, "error: k is not a string array"},
        {"a length that splits a character", text("AwE=|🎉"), strings, "error: Corrupt preference file for k"},
    };
    for (const auto& row : rows) {
        // Rows store either text or an integer under the same key, so nothing may be left over
        // from the row before.
        PlayerPrefs::DeleteAll();
        row.store();
        std::string before = this->Stored("k");
        // Stored covers text entries and this covers integer ones; -99 stands for no integer
        // found, and no row stores it.
        int beforeInt = PlayerPrefs::GetInt("k", -99);
        // Cleared after storing and before reading, so the log holds only what the read wrote.
        // Comparing the whole list then proves there was exactly one line.
        pl::Log::Clear();
        EXPECT_TRUE(row.readIsEmpty()) << row.what;
        EXPECT_EQ(this->LogLines(), std::vector<std::string>{row.line}) << row.what;
        EXPECT_EQ(this->Stored("k"), before) << row.what;
        EXPECT_EQ(PlayerPrefs::GetInt("k", -99), beforeInt) << row.what;
    }
}

TYPED_TEST(EncoderFailure, ACorruptVectorReadsAsTheZeroValueNotTheDefault) {
    using E = TypeParam;
    // The exclamation mark is outside the Base64 alphabet, so decoding fails before any size or
    // tag is looked at.
    PlayerPrefs::SetString("k", "garbage!");
    // The default differs from the zero value, so the result shows which of the two was returned.
    // The default is for a missing key only; a damaged entry gives zero.
    EXPECT_EQ(E::GetVector3("k", Vec3(9, 9, 9)), Vec3());
    EXPECT_EQ(E::GetQuaternion("k", Quaternion{1, 1, 1, 1}), Quaternion::identity());
    EXPECT_EQ(E::GetColor("k", Color::white()), (Color{0, 0, 0, 0}));
    // Empty, not three sevens: the default value and count are not used for a damaged entry
    // either.
    EXPECT_EQ(E::GetIntArray("k", 7, 3), std::vector<int>{});
    // One line for each of the four reads above.
    EXPECT_EQ(pl::Log::Count("Corrupt preference file for k"), 4);
}

TYPED_TEST(EncoderFailure, MissingKeysGiveDefaultsWithoutAMessage) {
    using E = TypeParam;
    EXPECT_TRUE(E::GetIntArray("k").empty());
    EXPECT_TRUE(E::GetFloatArray("k").empty());
    EXPECT_TRUE(E::GetVector2Array("k").empty());
    EXPECT_TRUE(E::GetVector3Array("k").empty());
    EXPECT_TRUE(E::GetQuaternionArray("k").empty());
    EXPECT_TRUE(E::GetColorArray("k").empty());
    EXPECT_TRUE(E::GetBoolArray("k").empty());
    EXPECT_TRUE(E::GetStringArray("k").empty());
    // With a default value and a count, a missing key gives that many copies: 7 and 3 make {7, 7,
    // 7}. Without them it gives an empty array, as above.
    EXPECT_EQ(E::GetIntArray("k", 7, 3), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(E::GetFloatArray("k", 0.5f, 2), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(E::GetVector3Array("k", Vec3(1, 2, 3), 1), (std::vector<Vec3>{Vec3(1, 2, 3)}));
    EXPECT_EQ(E::GetBoolArray("k", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(E::GetStringArray("k", "LV", 2), (std::vector<std::string>{"LV", "LV"}));
    EXPECT_EQ(E::GetColorArray("k", Color::black(), 0), std::vector<Color>{});
    EXPECT_EQ(E::GetVector2("k"), pl::Vec2());
    EXPECT_EQ(E::GetVector3("k"), Vec3());
    EXPECT_EQ(E::GetQuaternion("k"), Quaternion::identity());
    EXPECT_EQ(E::GetColor("k"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(E::GetVector3("k", Vec3(4, 5, 6)), Vec3(4, 5, 6));
    EXPECT_TRUE(E::GetBool("k", true));
    EXPECT_FALSE(E::GetBool("k"));
    EXPECT_EQ(E::GetLong("k"), 0);
    // This value does not fit in 32 bits, so the default has to pass through as a 64-bit number.
    EXPECT_EQ(E::GetLong("k", -5000000000LL), -5000000000LL);
    E::ShowArrayType("k");
    // Checked once at the end, so it covers every read above as well as ShowArrayType.
    EXPECT_TRUE(pl::Log::Lines().empty());
}

TYPED_TEST(EncoderFailure, PresentKeysWinOverDefaults) {
    using E = TypeParam;
    E::SetIntArray("k", {});
    EXPECT_EQ(E::GetIntArray("k", 7, 3), std::vector<int>{});  // present, even though empty
    E::SetFloatArray("v", {1, 2});
    // Two floats are a sound array but one short of a Vector3. The result is the zero value, with
    // or without a default, and unlike a damaged entry it logs nothing. The same two floats are
    // exactly a Vector2 below.
    EXPECT_EQ(E::GetVector3("v"), Vec3());  // too few floats for a 3D vector
    EXPECT_EQ(E::GetVector3("v", Vec3(4, 5, 6)), Vec3());
    EXPECT_EQ(E::GetVector2("v", pl::Vec2(9, 9)), pl::Vec2(1, 2));
    EXPECT_TRUE(pl::Log::Lines().empty());
}

TYPED_TEST(EncoderFailure, OnlyAStoredOneIsTrue) {
    using E = TypeParam;
    PlayerPrefs::SetInt("k", 2);
    EXPECT_FALSE(E::GetBool("k"));
    // The key is present, so the default of true is not consulted, and 2 does not count as true.
    EXPECT_FALSE(E::GetBool("k", true));
    PlayerPrefs::SetInt("k", 1);
    EXPECT_TRUE(E::GetBool("k", false));
}

TYPED_TEST(EncoderFailure, BoolCountsCutTheStoredBitsButNeverOutrunThem) {
    using E = TypeParam;
    PlayerPrefs::SetString("k", "AgIAAAAH");  // count 2, bits 111
    // The count decides the length: the third bit is set but dropped.
    EXPECT_EQ(E::GetBoolArray("k"), (std::vector<bool>{true, true}));
    PlayerPrefs::SetString("k", "AggAAAD/AQ==");  // count 8, a second byte of bits
    EXPECT_EQ(E::GetBoolArray("k"), std::vector<bool>(8, true));
    EXPECT_TRUE(pl::Log::Lines().empty());
    // Claims that the stored bytes cannot back; the last asks for two billion booleans.
    for (const char* text : {"AgkAAAD/", "AgMAAAA=", "Av///38="}) {
        PlayerPrefs::SetString("k", text);
        pl::Log::Clear();
        // A count beyond the stored bits refuses the whole entry; it is not shortened to the bits
        // that are there.
        EXPECT_TRUE(E::GetBoolArray("k").empty()) << text;
        EXPECT_EQ(this->LogLines(), std::vector<std::string>{"error: Corrupt preference file for k"}) << text;
    }
}

TYPED_TEST(EncoderFailure, RefusedStringArraysLeaveTheEarlierEntry) {
    using E = TypeParam;
    ASSERT_TRUE(E::SetStringArray("k", {"kept"}));
    // The raw stored text, so the comparison below notices a change of even one character.
    const std::string earlier = this->Stored("k");
    struct Row {
        std::function<bool()> write;
        const char* line;
    };
    // The limit is 255 UTF-16 units for each string, and every row goes over it, holds a null or
    // does both. The second row has 128 + 64 + 64 = 256 characters with NULs in the middle, so a
    // count that stopped at the first NUL would wrongly let it through.
    const Row rows[] = {
        {[] { return E::SetStringArray("k", {"a", std::string(256, 'x')}); },
         "error: Strings cannot be longer than 255 characters when setting k"},
        {[] { return E::SetStringArray("k", {std::string(128, 'x') + std::string(64, '\0') + std::string(64, 'y')}); },
         "error: Strings cannot be longer than 255 characters when setting k"},
        {[] {  // 128 emoji are 256 UTF-16 units in 512 bytes
             std::string s;
             for (int i = 0; i < 128; ++i) s += "🎉";
             return E::SetStringArray("k", {s});
         },
         "error: Strings cannot be longer than 255 characters when setting k"},
        {[] {
             // Entries are judged in order and the first bad one names the error: the null at
             // index 1 comes before the long string at index 2.
             std::vector<std::optional<std::string>> v{"a", std::nullopt, std::string(300, 'x')};
             return E::SetStringArray("k", v);
         },
         "error: Can't save null entries in the string array when setting k"},
        {[] {
             // The same two problems the other way round, so now the length is reported.
             std::vector<std::optional<std::string>> v{std::string(300, 'x'), std::nullopt};
             return E::SetStringArray("k", v);
         },
         "error: Strings cannot be longer than 255 characters when setting k"},
    };
    for (const auto& row : rows) {
        pl::Log::Clear();
        EXPECT_FALSE(row.write()) << row.line;
        EXPECT_EQ(this->LogLines(), std::vector<std::string>{row.line});
        EXPECT_EQ(this->Stored("k"), earlier);
    }
    // At the limit the array is accepted; so are 255 units that take more bytes.
    std::string emoji, accents;
    // 127 emoji are 254 units, and the "a" added below makes 255. The accents are 255 units in 510
    // bytes, so a limit counted in bytes would refuse them.
    for (int i = 0; i < 127; ++i) emoji += "🎉";
    for (int i = 0; i < 255; ++i) accents += "é";
    const std::vector<std::string> atLimit{std::string(255, 'x'), emoji + "a", accents};
    EXPECT_TRUE(E::SetStringArray("k", atLimit));
    EXPECT_EQ(E::GetStringArray("k"), atLimit);
    // An empty string is not a null: it is accepted and comes back in its place.
    std::vector<std::optional<std::string>> withoutNulls{"x", "", "y"};
    EXPECT_TRUE(E::SetStringArray("k", withoutNulls));
    EXPECT_EQ(E::GetStringArray("k"), (std::vector<std::string>{"x", "", "y"}));
}

TYPED_TEST(EncoderFailure, AStoreThatCannotWriteGivesFalseAndKeepsTheEntry) {
    using E = TypeParam;
    // Both entries are written while the store still works, so there is something to keep.
    ASSERT_TRUE(E::SetIntArray("k", {1}));
    ASSERT_TRUE(E::SetBool("b", true));
    this->memory->failWrites = true;
    // The values for b and for the int array differ from those stored, so a write that slipped
    // through would show in the reads below.
    const std::function<bool()> writes[] = {
        [] { return E::SetBool("b", false); },
        [] { return E::SetIntArray("k", {2}); },
        [] { return E::SetFloatArray("k", {2}); },
        [] { return E::SetVector3("k", Vec3(1, 1, 1)); },
        [] { return E::SetColorArray("k", {Color::white()}); },
        [] { return E::SetBoolArray("k", {true}); },
        [] { return E::SetStringArray("k", {"x"}); },
    };
    for (const auto& write : writes) EXPECT_FALSE(write());
    this->memory->failWrites = false;
    EXPECT_EQ(E::GetIntArray("k"), std::vector<int>{1});
    EXPECT_TRUE(E::GetBool("b"));
    // Of the seven writes six go to k and one to b, each with its own line.
    EXPECT_EQ(pl::Log::Count("Preference write failed for k: memory store: writes are switched off"), 6);
    EXPECT_EQ(pl::Log::Count("Preference write failed for b: memory store: writes are switched off"), 1);
}

TYPED_TEST(EncoderFailure, ShowArrayTypeNamesTheStoredTag) {
    using E = TypeParam;
    struct Row {
        std::function<void()> store;
        std::vector<std::string> lines;
    };
    // A Vector3 is reported as a Float array because it has no tag of its own. An empty array
    // still carries its tag, and a tag without a name is shown as its number. Empty text and an
    // integer entry give no line here, although reading them as an int array logs a corrupt entry;
    // text that is not Base64 is reported in both cases.
    const Row rows[] = {
        {[] { E::SetIntArray("k", {1}); }, {"info: k is a Int32 array"}},
        {[] { E::SetVector3("k", Vec3(1, 2, 3)); }, {"info: k is a Float array"}},
        {[] { E::SetColorArray("k", {}); }, {"info: k is a Color array"}},
        {[] { E::SetBoolArray("k", {true}); }, {"info: k is a Bool array"}},
        {[] { E::SetStringArray("k", {"a|b"}); }, {"info: k is a String array"}},
        {[] { PlayerPrefs::SetString("k", "CQ=="); }, {"info: k is a 9 array"}},
        {[] { PlayerPrefs::SetString("k", "/w=="); }, {"info: k is a 255 array"}},
        {[] { PlayerPrefs::SetString("k", ""); }, {}},
        {[] { PlayerPrefs::SetInt("k", 3); }, {}},
        {[] { PlayerPrefs::SetString("k", "#?"); }, {"error: Corrupt preference file for k"}},
    };
    for (const auto& row : rows) {
        // An integer row follows text rows under the same key, so each row starts from an empty
        // store.
        PlayerPrefs::DeleteAll();
        row.store();
        pl::Log::Clear();
        E::ShowArrayType("k");
        EXPECT_EQ(this->LogLines(), row.lines);
    }
}

}  // namespace

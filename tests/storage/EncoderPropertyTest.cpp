// Random entries, from a fixed seed: near-misses of every stored form, junk and mutations.
#include <random>

#include "EncoderInvariants.h"
#include "PrefsFixture.h"

namespace {

class EncoderProperty : public PrefsFixture {
protected:
    std::mt19937 rng{5150};
    int Below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    std::vector<std::uint8_t> RandomBytes(int n) {
        std::vector<std::uint8_t> b(n);
        for (auto& c : b) c = static_cast<std::uint8_t>(rng());
        return b;
    }
    // Text mixing ASCII, "|", multi-byte characters and stray bytes.
    std::string RandomText(int pieces) {
        static const std::string_view parts[] = {"a",   "|",      "é",        "€", "🎉", "\xff",
                                                 "\xc3", "\xf0\x9f", "\xed\xa0\x80", "=", "Zz", {"\0", 1}};
        std::string s;
        for (int i = 0; i < pieces; ++i) s += parts[Below(12)];
        return s;
    }
    std::string Entry() {
        switch (Below(6)) {
        case 0: {  // a block of any tag and length
            auto b = RandomBytes(Below(40));
            if (!b.empty() && Below(2)) b[0] = static_cast<std::uint8_t>(Below(9));
            return Base64::Encode(b);
        }
        case 1: {  // whole elements of some kind, maybe under another tag
            int vn = 1 + Below(4);
            auto b = RandomBytes(1 + 4 * vn * Below(6));
            b[0] = static_cast<std::uint8_t>(Below(8));
            return Base64::Encode(b);
        }
        case 2: {  // a boolean block with a small, negative or large count
            auto b = RandomBytes(5 + Below(6));
            b[0] = 2;
            int count = Below(3) == 0 ? -1 - Below(1000) : Below(100);
            for (int i = 0; i < 4; ++i) b[1 + i] = static_cast<std::uint8_t>(count >> (8 * i));
            return Base64::Encode(b);
        }
        case 3: {  // a string array whose lengths may not fit its text
            auto header = RandomBytes(1 + Below(5));
            for (size_t i = 1; i < header.size(); ++i) header[i] %= 6;
            header[0] = Below(5) ? 3 : static_cast<std::uint8_t>(rng());
            return Base64::Encode(header) + "|" + RandomText(Below(8));
        }
        case 4:
            return RandomText(Below(12));
        default: {  // a sound entry with one character changed, dropped or added
            std::string s = Base64::Encode(RandomBytes(1 + Below(20)));
            size_t at = static_cast<size_t>(Below(static_cast<int>(s.size())));
            int how = Below(3);
            if (how == 0) s[at] = "A/+=|\0"[Below(6)];
            if (how == 1) s.erase(at, 1);
            if (how == 2) s.insert(at, 1, "Q=|"[Below(3)]);
            return s;
        }
        }
    }
};

TEST_F(EncoderProperty, EveryReaderRefusesCleanlyOrReadsWhatWritesBack) {
    for (int i = 0; i < 4000; ++i) {
        std::string text = Entry();
        ASSERT_EQ(encoder_invariants::Check(text), "") << "entry #" << i << ": \"" << text << "\"";
        pl::PlayerPrefs::DeleteAll();
    }
}

}  // namespace

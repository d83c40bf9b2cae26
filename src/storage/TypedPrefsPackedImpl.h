/*
 * Packs boolean arrays into bits and string arrays into a header of lengths plus joined text,
 * using the tags, the idx cursor and the save helpers of the numeric encoder. Each setter has a
 * getter that checks size and tag before it trusts a count or a length, and returns an empty
 * vector on damage. Initialize has to precede each use of idx. The report at the end reads just
 * the tag of an entry.
 */
#pragma once
// Boolean arrays, string arrays and the type report of the encoder; part of TypedPrefsImpl.h.
// --- Boolean arrays: a count, then one bit per element ---------------------------------------

template <class O>
bool TypedPrefs<O>::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
    assert(boolArray.size() <= INT_MAX);
    // Five bytes for the tag and the 32-bit count, then the bits rounded up to whole bytes: 10
    // booleans take 17 / 8 = 2 bytes, 7 in all.
    Bytes bytes((boolArray.size() + 7) / 8 + 5);
    bytes[0] = static_cast<std::uint8_t>(ArrayType::Bool);
    for (size_t i = 0; i < boolArray.size(); ++i)
        if (boolArray[i]) bytes[5 + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    Initialize();
    // Initialize left idx at 1, so the count fills bytes 1 to 4, just before the bits.
    ConvertInt32ToBytes(static_cast<int>(boolArray.size()), bytes);
    return SaveBytes(key, bytes);
}

template <class O>
std::vector<bool> TypedPrefs<O>::GetBoolArray(std::string_view key) {
    if (!pl::PlayerPrefs::HasKey(key)) return {};
    auto bytes = StoredBytes(key);
    if (!bytes) return {};
    // Tag and count must both be present before the count is read.
    if (bytes->size() < 5) {
        Corrupt(key);
        return {};
    }
    if ((*bytes)[0] != static_cast<std::uint8_t>(ArrayType::Bool)) {
        pl::Log::Error(typed_prefs::Cat(key, " is not a boolean array"));
        return {};
    }
    Initialize();
    int count = ConvertBytesToInt32(*bytes);
    // A count below zero, or above the bits the block holds, is damage: taken at its word, a
    // nine-byte entry would ask for two billion booleans. Extra bits are cut off.
    if (count < 0 || static_cast<size_t>(count) > (bytes->size() - 5) * 8) {
        Corrupt(key);
        return {};
    }
    std::vector<bool> result(static_cast<size_t>(count));
    for (size_t i = 0; i < result.size(); ++i) result[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1;
    return result;
}

template <class O>
std::vector<bool> TypedPrefs<O>::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    // The default is used for an absent key only; a damaged entry gives an empty vector.
    return pl::PlayerPrefs::HasKey(key) ? GetBoolArray(key) : Filled(defaultValue, defaultSize);
}

// --- String arrays: Base64 header of lengths, "|", the strings ---------------------------------

template <class O>
bool TypedPrefs<O>::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
    std::vector<const std::string*> strings;
    strings.reserve(stringArray.size());
    // The pointers refer to the caller's strings, which is enough because SetStrings finishes with
    // them before it returns.
    for (auto& s : stringArray) strings.push_back(&s);
    return SetStrings(key, strings);
}

template <class O>
bool TypedPrefs<O>::SetStringArray(std::string_view key, std::span<const std::optional<std::string>> stringArray) {
    std::vector<const std::string*> strings;
    strings.reserve(stringArray.size());
    // A missing entry becomes a null pointer, which SetStrings refuses.
    for (auto& s : stringArray) strings.push_back(s ? &*s : nullptr);
    return SetStrings(key, strings);
}

// Saves only after each string has passed its checks, so a refused array leaves the stored entry
// untouched. For "ab" and "é" the header is the tag, 2 and 1, and the text after the separator is
// "abé".
template <class O>
bool TypedPrefs<O>::SetStrings(std::string_view key, std::span<const std::string* const> strings) {
    Bytes header(strings.size() + 1);
    header[0] = static_cast<std::uint8_t>(ArrayType::String);
    Initialize();
    std::string joined;
    for (const std::string* s : strings) {
        if (!s) {
            pl::Log::Error(typed_prefs::Cat("Can't save null entries in the string array when setting ", key));
            return false;
        }
        size_t length = Utf16Text::Length(*s);
        // A length has one byte in the header, so 255 is the largest that fits.
        if (length >= 256) {
            pl::Log::Error(typed_prefs::Cat("Strings cannot be longer than 255 characters when setting ", key));
            return false;
        }
        header[idx] = static_cast<std::uint8_t>(length);
        idx += 1;
        joined += *s;
    }
    return SaveText(key, Base64::Encode(header) + "|" + joined);
}

template <class O>
std::vector<std::string> TypedPrefs<O>::GetStringArray(std::string_view key) {
    if (!pl::PlayerPrefs::HasKey(key)) return {};
    std::string text = pl::PlayerPrefs::GetString(key);
    // Base64 does not use "|", so the first one is the separator and later ones belong to the
    // strings.
    size_t p = text.find('|');
    // Even a header with the tag alone takes four characters in padded Base64.
    auto header = p == std::string::npos || p < 4 ? std::nullopt : Base64::Decode(std::string_view(text).substr(0, p));
    if (!header) {
        Corrupt(key);
        return {};
    }
    if ((*header)[0] != static_cast<std::uint8_t>(ArrayType::String)) {
        pl::Log::Error(typed_prefs::Cat(key, " is not a string array"));
        return {};
    }
    Initialize();
    std::vector<std::string> result;
    result.reserve(header->size() - 1);
    // The strings have no separators between them; pos moves from one to the next by the recorded
    // lengths.
    size_t pos = p + 1;
    for (size_t n = 1; n < header->size(); ++n) {
        size_t length = (*header)[idx];
        idx += 1;
        // Lengths count UTF-16 code units; running past the end is a damaged entry.
        auto end = Utf16Text::Advance(text, pos, length);
        if (!end) {
            Corrupt(key);
            return {};
        }
        result.push_back(text.substr(pos, *end - pos));
        pos = *end;
    }
    return result;
}

template <class O>
std::vector<std::string> TypedPrefs<O>::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                       int defaultSize) {
    return pl::PlayerPrefs::HasKey(key) ? GetStringArray(key) : Filled(std::string(defaultValue), defaultSize);
}

// --- Diagnostics ---------------------------------------------------------------------------

template <class O>
void TypedPrefs<O>::ShowArrayType(std::string_view key) {
    // A string array keeps its tag in the Base64 header before the first "|".
    std::string text = pl::PlayerPrefs::GetString(key);
    // Without a "|" find returns npos, and substr then keeps the whole text, as numeric and
    // boolean entries need.
    auto bytes = Base64::Decode(std::string_view(text).substr(0, text.find('|')));
    if (!bytes) {
        Corrupt(key);
        return;
    }
    if (bytes->empty()) return;
    int tag = (*bytes)[0];
    // Name covers tags 0 to 7; a higher one is printed as its number.
    std::string name = tag <= 7 ? typed_prefs::Name(static_cast<ArrayType>(tag)) : std::to_string(tag);
    pl::Log::Info(typed_prefs::Cat(key, " is a ", name) + " array");
}

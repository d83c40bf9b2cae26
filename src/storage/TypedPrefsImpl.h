/*
 * Encodes booleans, 64-bit integers, vectors, colours and arrays into the integers and strings
 * that PlayerPrefs can hold. A numeric array setter goes through SetValue, which builds a block of
 * one type tag byte followed by 4-byte little-endian components, then saves it as Base64 text;
 * GetValue checks the length and the tag before it walks the block back. Single vectors are stored
 * as short float arrays. The converters share static working state, held separately for each O:
 * Initialize must run before a block is walked, and two walks for the same O must not overlap.
 */
#pragma once
// The encoder's definitions, included only by the .cpp files that instantiate it
// (SaveLevel.cpp, ValueStoreX.cpp).
#include <algorithm>
#include <cassert>
#include <climits>

#include "platform/core/Compat.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "storage/Base64.h"
#include "storage/TypedPrefs.h"
#include "storage/Utf16Text.h"

namespace typed_prefs {
// The result owns its text, so it stays valid after the views it was built from are gone.
inline std::string Cat(std::string_view a, std::string_view b) { return std::string(a).append(b); }
inline std::string Cat(std::string_view a, std::string_view b, std::string_view c) { return Cat(a, b).append(c); }

// The tag value is the index into the table, so the order here must follow the values of
// PrefsArrayType. There is no range check: a tag read from storage has to be tested against 7
// first, as ShowArrayType does.
inline const char* Name(PrefsArrayType type) {
    static const char* const names[] = {"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};
    return names[static_cast<int>(type)];
}

// Shared by the setters that catch PrefsError, which log here and then return false instead of
// letting the exception out.
inline void WriteFailed(std::string_view key, const pl::PrefsError& e) {
    pl::Log::Error(Cat("Preference write failed for ", key, ": ") + e.what());
}
}  // namespace typed_prefs

// Offset that selects the outer bytes of a 4-byte value: 0 leaves bytes 0 and 3 in place, 3 swaps
// them.
template <class O> int TypedPrefs<O>::endianDiff1 = 0;
// The same for the inner pair: 0 leaves bytes 1 and 2 in place, 1 swaps them.
template <class O> int TypedPrefs<O>::endianDiff2 = 0;
// Position in the block of the next byte to read or write. It starts at 1 because byte 0 holds the
// type tag.
template <class O> int TypedPrefs<O>::idx = 1;
// Scratch space for one component in machine byte order, overwritten by each conversion.
template <class O> std::optional<std::array<std::uint8_t, 4>> TypedPrefs<O>::byteBlock;

// --- Scalars ---------------------------------------------------------------------------

template <class O>
bool TypedPrefs<O>::SetBool(std::string_view name, bool value) {
    try {
        pl::PlayerPrefs::Store().SetInt(name, value ? 1 : 0);
        return true;
    } catch (const pl::PrefsError& e) {
        typed_prefs::WriteFailed(name, e);
        return false;
    }
}

template <class O>
bool TypedPrefs<O>::GetBool(std::string_view name) {
    // Only a stored 1 counts as true; another integer under this key, such as 2, reads as false.
    return pl::PlayerPrefs::GetInt(name) == 1;
}

template <class O>
bool TypedPrefs<O>::GetBool(std::string_view name, bool defaultValue) {
    return pl::PlayerPrefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}

// Cuts the value into two 32-bit halves that fit integer preferences. For 4294967298, which is
// 2^32 + 2, lowBits is 2 and highBits is 1; for -2 they are -2 and -1, since the right shift
// carries the sign.
template <class O>
void TypedPrefs<O>::SplitLong(std::int64_t input, int& lowBits, int& highBits) {
    lowBits = static_cast<std::int32_t>(static_cast<std::uint32_t>(input));
    highBits = static_cast<std::int32_t>(input >> 32);
}

// Writes two entries with suffixed names and nothing under the key itself, so HasKey(key) does not
// tell whether a long was stored.
template <class O>
void TypedPrefs<O>::SetLong(std::string_view key, std::int64_t value) {
    int lowBits = 0, highBits = 0;
    SplitLong(value, lowBits, highBits);
    pl::PlayerPrefs::SetInt(typed_prefs::Cat(key, "_lowBits"), lowBits);
    pl::PlayerPrefs::SetInt(typed_prefs::Cat(key, "_highBits"), highBits);
}

template <class O>
std::int64_t TypedPrefs<O>::GetLong(std::string_view key) {
    return GetLong(key, 0);
}

// The default is split the same way as a stored value, so when both halves are absent they join
// back into exactly defaultValue.
template <class O>
std::int64_t TypedPrefs<O>::GetLong(std::string_view key, std::int64_t defaultValue) {
    int lowDefault = 0, highDefault = 0;
    SplitLong(defaultValue, lowDefault, highDefault);
    // The cast to unsigned matters when the halves are joined: a low half of -2 must widen to
    // 0x00000000FFFFFFFE. Widened with its sign, it would set all the upper bits and wipe out the
    // high half.
    auto low = static_cast<std::uint32_t>(pl::PlayerPrefs::GetInt(typed_prefs::Cat(key, "_lowBits"), lowDefault));
    auto high = static_cast<std::uint32_t>(pl::PlayerPrefs::GetInt(typed_prefs::Cat(key, "_highBits"), highDefault));
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

// --- Single vectors: float arrays of 2, 3, 4 and 4 ----------------------------------------

template <class O>
bool TypedPrefs<O>::SetVector2(std::string_view key, pl::Vec2 v) {
    // The entry carries the Float tag, not the Vector2 one. GetFloatArray can therefore read it,
    // while GetVector2Array refuses it.
    return SetFloatArray(key, {v.x, v.y});
}
template <class O>
bool TypedPrefs<O>::SetVector3(std::string_view key, pl::Vec3 v) {
    return SetFloatArray(key, {v.x, v.y, v.z});
}
template <class O>
bool TypedPrefs<O>::SetQuaternion(std::string_view key, pl::Quaternion q) {
    return SetFloatArray(key, {q.x, q.y, q.z, q.w});
}
template <class O>
bool TypedPrefs<O>::SetColor(std::string_view key, pl::Color c) {
    return SetFloatArray(key, {c.r, c.g, c.b, c.a});
}

// An absent, damaged or too short entry falls back to a default Vec2. Surplus floats are ignored,
// so a stored Vector3 yields its x and y.
template <class O>
pl::Vec2 TypedPrefs<O>::GetVector2(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() < 2 ? pl::Vec2{} : pl::Vec2{f[0], f[1]};
}
template <class O>
pl::Vec3 TypedPrefs<O>::GetVector3(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() < 3 ? pl::Vec3{} : pl::Vec3{f[0], f[1], f[2]};
}
// Falls back to the identity, because four zeros would not describe a rotation.
template <class O>
pl::Quaternion TypedPrefs<O>::GetQuaternion(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() < 4 ? pl::Quaternion::identity() : pl::Quaternion{f[0], f[1], f[2], f[3]};
}
// Falls back to black with zero alpha.
template <class O>
pl::Color TypedPrefs<O>::GetColor(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() < 4 ? pl::Color{0, 0, 0, 0} : pl::Color{f[0], f[1], f[2], f[3]};
}

// The default stands in for an absent key only. An entry that exists but cannot be read still
// gives the fallback of the one-argument getter; the three overloads below follow the same rule.
template <class O>
pl::Vec2 TypedPrefs<O>::GetVector2(std::string_view key, pl::Vec2 defaultValue) {
    return pl::PlayerPrefs::HasKey(key) ? GetVector2(key) : defaultValue;
}
template <class O>
pl::Vec3 TypedPrefs<O>::GetVector3(std::string_view key, pl::Vec3 defaultValue) {
    return pl::PlayerPrefs::HasKey(key) ? GetVector3(key) : defaultValue;
}
template <class O>
pl::Quaternion TypedPrefs<O>::GetQuaternion(std::string_view key, pl::Quaternion defaultValue) {
    return pl::PlayerPrefs::HasKey(key) ? GetQuaternion(key) : defaultValue;
}
template <class O>
pl::Color TypedPrefs<O>::GetColor(std::string_view key, pl::Color defaultValue) {
    return pl::PlayerPrefs::HasKey(key) ? GetColor(key) : defaultValue;
}

// --- Numeric arrays ------------------------------------------------------------------------

template <class O>
bool TypedPrefs<O>::SetIntArray(std::string_view key, const std::vector<int>& array) {
    // The 1 is the number of 4-byte components per element. It must equal the number of components
    // the converter writes, since SetValue sizes the block from it.
    return SetValue(key, array, ArrayType::Int32, 1, &ConvertFromInt);
}
template <class O>
bool TypedPrefs<O>::SetFloatArray(std::string_view key, const std::vector<float>& array) {
    return SetValue(key, array, ArrayType::Float, 1, &ConvertFromFloat);
}
template <class O>
bool TypedPrefs<O>::SetVector2Array(std::string_view key, const std::vector<pl::Vec2>& array) {
    return SetValue(key, array, ArrayType::Vector2, 2, &ConvertFromVector2);
}
template <class O>
bool TypedPrefs<O>::SetVector3Array(std::string_view key, const std::vector<pl::Vec3>& array) {
    return SetValue(key, array, ArrayType::Vector3, 3, &ConvertFromVector3);
}
template <class O>
bool TypedPrefs<O>::SetQuaternionArray(std::string_view key, const std::vector<pl::Quaternion>& array) {
    // Quaternions and colours both take four floats per element, so only the tag tells their
    // blocks apart.
    return SetValue(key, array, ArrayType::Quaternion, 4, &ConvertFromQuaternion);
}
template <class O>
bool TypedPrefs<O>::SetColorArray(std::string_view key, const std::vector<pl::Color>& array) {
    return SetValue(key, array, ArrayType::Color, 4, &ConvertFromColor);
}

// Returns an empty vector for an absent, damaged or differently typed entry, so the caller cannot
// tell these from a stored empty array. The other array getters behave alike.
template <class O>
std::vector<int> TypedPrefs<O>::GetIntArray(std::string_view key) {
    std::vector<int> list;
    return GetValue(key, list, ArrayType::Int32, 1, &ConvertToInt);
}
template <class O>
std::vector<float> TypedPrefs<O>::GetFloatArray(std::string_view key) {
    std::vector<float> list;
    return GetValue(key, list, ArrayType::Float, 1, &ConvertToFloat);
}
template <class O>
std::vector<pl::Vec2> TypedPrefs<O>::GetVector2Array(std::string_view key) {
    std::vector<pl::Vec2> list;
    return GetValue(key, list, ArrayType::Vector2, 2, &ConvertToVector2);
}
template <class O>
std::vector<pl::Vec3> TypedPrefs<O>::GetVector3Array(std::string_view key) {
    std::vector<pl::Vec3> list;
    return GetValue(key, list, ArrayType::Vector3, 3, &ConvertToVector3);
}
template <class O>
std::vector<pl::Quaternion> TypedPrefs<O>::GetQuaternionArray(std::string_view key) {
    std::vector<pl::Quaternion> list;
    return GetValue(key, list, ArrayType::Quaternion, 4, &ConvertToQuaternion);
}
template <class O>
std::vector<pl::Color> TypedPrefs<O>::GetColorArray(std::string_view key) {
    std::vector<pl::Color> list;
    return GetValue(key, list, ArrayType::Color, 4, &ConvertToColor);
}

// Builds the default array for an absent key. Where asserts are compiled out, a negative size
// gives an empty vector; converted directly to size_t it would become a huge one.
template <class O>
template <class T>
std::vector<T> TypedPrefs<O>::Filled(T value, int size) {
    assert(size >= 0 && "a default array cannot have a negative size");
    return std::vector<T>(size > 0 ? static_cast<size_t>(size) : 0, value);
}

// A stored entry wins whatever its length, so defaultSize promises nothing about the size of the
// result when the key exists.
template <class O>
std::vector<int> TypedPrefs<O>::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    return pl::PlayerPrefs::HasKey(key) ? GetIntArray(key) : Filled(defaultValue, defaultSize);
}
template <class O>
std::vector<float> TypedPrefs<O>::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
    return pl::PlayerPrefs::HasKey(key) ? GetFloatArray(key) : Filled(defaultValue, defaultSize);
}
template <class O>
std::vector<pl::Vec2> TypedPrefs<O>::GetVector2Array(std::string_view key, pl::Vec2 defaultValue, int defaultSize) {
    return pl::PlayerPrefs::HasKey(key) ? GetVector2Array(key) : Filled(defaultValue, defaultSize);
}
template <class O>
std::vector<pl::Vec3> TypedPrefs<O>::GetVector3Array(std::string_view key, pl::Vec3 defaultValue, int defaultSize) {
    return pl::PlayerPrefs::HasKey(key) ? GetVector3Array(key) : Filled(defaultValue, defaultSize);
}
template <class O>
std::vector<pl::Quaternion> TypedPrefs<O>::GetQuaternionArray(std::string_view key, pl::Quaternion defaultValue,
                                                              int defaultSize) {
    return pl::PlayerPrefs::HasKey(key) ? GetQuaternionArray(key) : Filled(defaultValue, defaultSize);
}
template <class O>
std::vector<pl::Color> TypedPrefs<O>::GetColorArray(std::string_view key, pl::Color defaultValue, int defaultSize) {
    return pl::PlayerPrefs::HasKey(key) ? GetColorArray(key) : Filled(defaultValue, defaultSize);
}

// --- The generic writer and reader --------------------------------------------------------

template <class O>
template <class T>
bool TypedPrefs<O>::SetValue(std::string_view key, const std::vector<T>& array, ArrayType arrayType,
                             int vectorNumber, ToBytes<T> convert) {
    // One tag byte plus four bytes per component: two Vector2 values take 1 + 2 * 2 * 4 = 17
    // bytes.
    Bytes bytes(1 + static_cast<size_t>(vectorNumber) * array.size() * 4);
    bytes[0] = static_cast<std::uint8_t>(arrayType);
    // Puts idx back to 1, just after the tag; without it the converters would continue from where
    // the previous block ended.
    Initialize();
    for (int i = 0; i < static_cast<int>(array.size()); ++i) convert(array, bytes, i);
    return SaveBytes(key, bytes);
}

template <class O>
template <class T>
std::vector<T> TypedPrefs<O>::GetValue(std::string_view key, std::vector<T>& list, ArrayType arrayType,
                                       int vectorNumber, FromBytes<T> convert) {
    if (!pl::PlayerPrefs::HasKey(key)) return list;
    auto bytes = StoredBytes(key);
    // StoredBytes has already logged the damage.
    if (!bytes) return list;
    // The tag is left out of the division. A 17-byte block has 16 bytes of data, which is two
    // Vector2 elements but no whole number of 12-byte Vector3 elements, so reading it as Vector3
    // is reported as corrupt before the tag is looked at. With 24 bytes of data both lengths fit,
    // and the tag decides.
    size_t elementSize = 4 * static_cast<size_t>(vectorNumber);
    // The length test comes first, and an empty block fails it.
    if (bytes->empty() || (bytes->size() - 1) % elementSize != 0) {
        Corrupt(key);
        return list;
    }
    if ((*bytes)[0] != static_cast<std::uint8_t>(arrayType)) {
        pl::Log::Error(typed_prefs::Cat(key, " is not a ", typed_prefs::Name(arrayType)) + " array");
        return list;
    }
    Initialize();
    size_t count = (bytes->size() - 1) / elementSize;
    list.reserve(count);
    // The converters take no index: each call appends one element and moves idx on. The count
    // comes from the length, so the last call ends exactly at the end of the block.
    for (size_t i = 0; i < count; ++i) convert(*bytes, list);
    // The parameter is a reference, so this returns a copy of the list.
    return list;
}

// Prepares the shared state for one block. The offsets make the stored bytes little-endian on
// either kind of machine, so the format does not depend on where it was written.
template <class O>
void TypedPrefs<O>::Initialize() {
    if constexpr (std::endian::native == std::endian::little) {
        endianDiff1 = 0;
        endianDiff2 = 0;
    } else {
        endianDiff1 = 3;
        endianDiff2 = 1;
    }
    if (!byteBlock) byteBlock.emplace();
    idx = 1;
}

// Last step of the array setters, both for plain Base64 blocks and for string arrays, whose text
// is only partly Base64. A PrefsError becomes a log line and false.
template <class O>
bool TypedPrefs<O>::SaveText(std::string_view key, const std::string& text) {
    try {
        pl::PlayerPrefs::SetStringChecked(key, text);
        return true;
    } catch (const pl::PrefsError& e) {
        typed_prefs::WriteFailed(key, e);
        return false;
    }
}

template <class O>
bool TypedPrefs<O>::SaveBytes(std::string_view key, const Bytes& bytes) {
    return SaveText(key, Base64::Encode(bytes));
}

// The stored text decoded; text that is not Base64 (written by other code under the same
// key, or damaged) is a corrupt entry.
template <class O>
std::optional<typename TypedPrefs<O>::Bytes> TypedPrefs<O>::StoredBytes(std::string_view key) {
    // An empty optional means the text could not be decoded; callers return their empty result
    // without logging again.
    auto bytes = Base64::Decode(pl::PlayerPrefs::GetString(key));
    if (!bytes) Corrupt(key);
    return bytes;
}

template <class O>
void TypedPrefs<O>::Corrupt(std::string_view key) {
    pl::Log::Error(typed_prefs::Cat("Corrupt preference file for ", key));
}

// --- Element converters ----------------------------------------------------------------------

template <class O>
void TypedPrefs<O>::ConvertFromInt(const std::vector<int>& array, Bytes& bytes, int i) {
    // The index picks the element only; where its bytes go is decided by idx.
    ConvertInt32ToBytes(array[i], bytes);
}
template <class O>
void TypedPrefs<O>::ConvertFromFloat(const std::vector<float>& array, Bytes& bytes, int i) {
    ConvertFloatToBytes(array[i], bytes);
}
template <class O>
void TypedPrefs<O>::ConvertFromVector2(const std::vector<pl::Vec2>& array, Bytes& bytes, int i) {
    // Each call advances idx by four, so the order of these calls is the stored order.
    // ConvertToVector2 has to read in the same order, and the same holds for the other pairs of
    // converters.
    ConvertFloatToBytes(array[i].x, bytes);
    ConvertFloatToBytes(array[i].y, bytes);
}
template <class O>
void TypedPrefs<O>::ConvertFromVector3(const std::vector<pl::Vec3>& array, Bytes& bytes, int i) {
    ConvertFloatToBytes(array[i].x, bytes);
    ConvertFloatToBytes(array[i].y, bytes);
    ConvertFloatToBytes(array[i].z, bytes);
}
template <class O>
void TypedPrefs<O>::ConvertFromQuaternion(const std::vector<pl::Quaternion>& array, Bytes& bytes, int i) {
    ConvertFloatToBytes(array[i].x, bytes);
    ConvertFloatToBytes(array[i].y, bytes);
    ConvertFloatToBytes(array[i].z, bytes);
    ConvertFloatToBytes(array[i].w, bytes);
}
template <class O>
void TypedPrefs<O>::ConvertFromColor(const std::vector<pl::Color>& array, Bytes& bytes, int i) {
    // Stored order is r, g, b, a, the order in which SetColor and GetColor also lay out their four
    // floats.
    ConvertFloatToBytes(array[i].r, bytes);
    ConvertFloatToBytes(array[i].g, bytes);
    ConvertFloatToBytes(array[i].b, bytes);
    ConvertFloatToBytes(array[i].a, bytes);
}

template <class O>
void TypedPrefs<O>::ConvertToInt(const Bytes& bytes, std::vector<int>& list) {
    list.push_back(ConvertBytesToInt32(bytes));
}
template <class O>
void TypedPrefs<O>::ConvertToFloat(const Bytes& bytes, std::vector<float>& list) {
    list.push_back(ConvertBytesToFloat(bytes));
}
template <class O>
void TypedPrefs<O>::ConvertToVector2(const Bytes& bytes, std::vector<pl::Vec2>& list) {
    pl::Vec2 v;
    // The first read takes the four bytes at idx and the second the next four, so swapping these
    // lines would swap the coordinates.
    v.x = ConvertBytesToFloat(bytes);
    v.y = ConvertBytesToFloat(bytes);
    list.push_back(v);
}
template <class O>
void TypedPrefs<O>::ConvertToVector3(const Bytes& bytes, std::vector<pl::Vec3>& list) {
    pl::Vec3 v;
    v.x = ConvertBytesToFloat(bytes);
    v.y = ConvertBytesToFloat(bytes);
    v.z = ConvertBytesToFloat(bytes);
    list.push_back(v);
}
template <class O>
void TypedPrefs<O>::ConvertToQuaternion(const Bytes& bytes, std::vector<pl::Quaternion>& list) {
    pl::Quaternion q;
    q.x = ConvertBytesToFloat(bytes);
    q.y = ConvertBytesToFloat(bytes);
    q.z = ConvertBytesToFloat(bytes);
    q.w = ConvertBytesToFloat(bytes);
    list.push_back(q);
}
template <class O>
void TypedPrefs<O>::ConvertToColor(const Bytes& bytes, std::vector<pl::Color>& list) {
    pl::Color c;
    c.r = ConvertBytesToFloat(bytes);
    c.g = ConvertBytesToFloat(bytes);
    c.b = ConvertBytesToFloat(bytes);
    c.a = ConvertBytesToFloat(bytes);
    list.push_back(c);
}

// --- 4-byte copies: machine order in byteBlock, little-endian in the block -------------------

template <class O>
void TypedPrefs<O>::ConvertInt32ToBytes(int i, Bytes& bytes) {
    // Copies the bits without changing the value. The cast to int32_t fixes the size at the four
    // bytes that the array needs.
    byteBlock = pl::compat::BitCast<std::array<std::uint8_t, 4>>(static_cast<std::int32_t>(i));
    ConvertTo4Bytes(bytes);
}
template <class O>
void TypedPrefs<O>::ConvertFloatToBytes(float f, Bytes& bytes) {
    // The float's bit pattern is stored rather than a decimal text, so no rounding takes place.
    // 1.0f is 0x3F800000 and ends up in the block as 00 00 80 3F.
    byteBlock = pl::compat::BitCast<std::array<std::uint8_t, 4>>(f);
    ConvertTo4Bytes(bytes);
}
template <class O>
int TypedPrefs<O>::ConvertBytesToInt32(const Bytes& bytes) {
    ConvertFrom4Bytes(bytes);
    // byteBlock now holds the bytes in machine order, so the bit copy gives the number directly.
    return pl::compat::BitCast<std::int32_t>(*byteBlock);
}
template <class O>
float TypedPrefs<O>::ConvertBytesToFloat(const Bytes& bytes) {
    ConvertFrom4Bytes(bytes);
    return pl::compat::BitCast<float>(*byteBlock);
}

// Appends byteBlock at idx and moves idx past it. With both offsets 0 the bytes are taken as 0, 1,
// 2, 3; with 3 and 1 they are taken as 3, 2, 1, 0. The caller must have filled byteBlock first.
template <class O>
void TypedPrefs<O>::ConvertTo4Bytes(Bytes& bytes) {
    // Index 0 belongs to the tag, and all four bytes must fit: in a 17-byte block the last
    // component starts at 13.
    assert(idx >= 1 && static_cast<size_t>(idx) + 4 <= bytes.size());
    auto& b = *byteBlock;
    bytes[idx] = b[endianDiff1];
    bytes[idx + 1] = b[1 + endianDiff2];
    bytes[idx + 2] = b[2 - endianDiff2];
    bytes[idx + 3] = b[3 - endianDiff1];
    idx += 4;
}
// Mirror of ConvertTo4Bytes: the same offsets now choose the target byte, which undoes the swap.
// The readers check the block's length beforehand, so four bytes remain for each call.
template <class O>
void TypedPrefs<O>::ConvertFrom4Bytes(const Bytes& bytes) {
    assert(idx >= 1 && static_cast<size_t>(idx) + 4 <= bytes.size());
    if (!byteBlock) byteBlock.emplace();
    auto& b = *byteBlock;
    b[endianDiff1] = bytes[idx];
    b[1 + endianDiff2] = bytes[idx + 1];
    b[2 - endianDiff2] = bytes[idx + 2];
    b[3 - endianDiff1] = bytes[idx + 3];
    idx += 4;
}

#include "storage/TypedPrefsPackedImpl.h"

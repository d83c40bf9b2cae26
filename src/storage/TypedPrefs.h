#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "storage/Quaternion.h"

// The tag in the first byte of every packed block. The member names appear in log lines.
enum class PrefsArrayType : std::uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

// Keeps booleans, 64-bit integers, vectors, quaternions, colours and arrays of them in the
// preference store, which holds only integers, floats and texts. Arrays and vectors are packed
// into a tagged little-endian byte block stored as Base64 text; string arrays are a Base64
// header of lengths, "|", then the strings themselves.
//
// SaveLevel and ValueStoreX are both this encoder. Each instantiation has its own working
// state (the write/read position and the 4-byte scratch), so calls of one class must not
// interleave, but the two classes never disturb each other. Every setter except SetLong
// returns whether the entry was written; a store failure is logged and yields false.
template <class Owner>
class TypedPrefs {
public:
    using ArrayType = PrefsArrayType;

    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue);

    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static void SplitLong(std::int64_t input, int& lowBits, int& highBits);

    static bool SetVector2(std::string_view key, pl::Vec2 value);
    static bool SetVector3(std::string_view key, pl::Vec3 value);
    static bool SetQuaternion(std::string_view key, pl::Quaternion value);
    static bool SetColor(std::string_view key, pl::Color value);
    // Fewer stored floats than components give (0, 0), (0, 0, 0), (0, 0, 0, 1), (0, 0, 0, 0).
    static pl::Vec2 GetVector2(std::string_view key);
    static pl::Vec3 GetVector3(std::string_view key);
    static pl::Quaternion GetQuaternion(std::string_view key);
    static pl::Color GetColor(std::string_view key);
    // The default only when the key is absent.
    static pl::Vec2 GetVector2(std::string_view key, pl::Vec2 defaultValue);
    static pl::Vec3 GetVector3(std::string_view key, pl::Vec3 defaultValue);
    static pl::Quaternion GetQuaternion(std::string_view key, pl::Quaternion defaultValue);
    static pl::Color GetColor(std::string_view key, pl::Color defaultValue);

    static bool SetIntArray(std::string_view key, const std::vector<int>& array);
    static bool SetFloatArray(std::string_view key, const std::vector<float>& array);
    static bool SetVector2Array(std::string_view key, const std::vector<pl::Vec2>& array);
    static bool SetVector3Array(std::string_view key, const std::vector<pl::Vec3>& array);
    static bool SetQuaternionArray(std::string_view key, const std::vector<pl::Quaternion>& array);
    static bool SetColorArray(std::string_view key, const std::vector<pl::Color>& array);
    // Empty when the key is absent (silently) or the entry is refused (with an error line).
    static std::vector<int> GetIntArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<pl::Vec2> GetVector2Array(std::string_view key);
    static std::vector<pl::Vec3> GetVector3Array(std::string_view key);
    static std::vector<pl::Quaternion> GetQuaternionArray(std::string_view key);
    static std::vector<pl::Color> GetColorArray(std::string_view key);
    // An absent key gives defaultSize copies of defaultValue; a present one the stored array.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
    static std::vector<pl::Vec2> GetVector2Array(std::string_view key, pl::Vec2 defaultValue, int defaultSize);
    static std::vector<pl::Vec3> GetVector3Array(std::string_view key, pl::Vec3 defaultValue, int defaultSize);
    static std::vector<pl::Quaternion> GetQuaternionArray(std::string_view key, pl::Quaternion defaultValue,
                                                          int defaultSize);
    static std::vector<pl::Color> GetColorArray(std::string_view key, pl::Color defaultValue, int defaultSize);

    static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

    // Each string at most 255 UTF-16 code units. The second form can hold absent entries,
    // which refuse the whole array.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    static bool SetStringArray(std::string_view key, std::span<const std::optional<std::string>> stringArray);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize);

    // Logs which kind of array is stored under the key.
    static void ShowArrayType(std::string_view key);

private:
    using Bytes = std::vector<std::uint8_t>;
    template <class T> using ToBytes = void (*)(const std::vector<T>& array, Bytes& bytes, int i);
    template <class T> using FromBytes = void (*)(const Bytes& bytes, std::vector<T>& list);

    static void Initialize();
    static bool SaveBytes(std::string_view key, const Bytes& bytes);
    static bool SaveText(std::string_view key, const std::string& text);
    static std::optional<Bytes> StoredBytes(std::string_view key);
    static void Corrupt(std::string_view key);
    static bool SetStrings(std::string_view key, std::span<const std::string* const> strings);
    template <class T>
    static bool SetValue(std::string_view key, const std::vector<T>& array, ArrayType arrayType, int vectorNumber,
                         ToBytes<T> convert);
    template <class T>
    static std::vector<T> GetValue(std::string_view key, std::vector<T>& list, ArrayType arrayType, int vectorNumber,
                                   FromBytes<T> convert);
    template <class T> static std::vector<T> Filled(T value, int size);

    static void ConvertFromInt(const std::vector<int>& array, Bytes& bytes, int i);
    static void ConvertFromFloat(const std::vector<float>& array, Bytes& bytes, int i);
    static void ConvertFromVector2(const std::vector<pl::Vec2>& array, Bytes& bytes, int i);
    static void ConvertFromVector3(const std::vector<pl::Vec3>& array, Bytes& bytes, int i);
    static void ConvertFromQuaternion(const std::vector<pl::Quaternion>& array, Bytes& bytes, int i);
    static void ConvertFromColor(const std::vector<pl::Color>& array, Bytes& bytes, int i);
    static void ConvertToInt(const Bytes& bytes, std::vector<int>& list);
    static void ConvertToFloat(const Bytes& bytes, std::vector<float>& list);
    static void ConvertToVector2(const Bytes& bytes, std::vector<pl::Vec2>& list);
    static void ConvertToVector3(const Bytes& bytes, std::vector<pl::Vec3>& list);
    static void ConvertToQuaternion(const Bytes& bytes, std::vector<pl::Quaternion>& list);
    static void ConvertToColor(const Bytes& bytes, std::vector<pl::Color>& list);

    static void ConvertInt32ToBytes(int i, Bytes& bytes);
    static void ConvertFloatToBytes(float f, Bytes& bytes);
    static int ConvertBytesToInt32(const Bytes& bytes);
    static float ConvertBytesToFloat(const Bytes& bytes);
    static void ConvertTo4Bytes(Bytes& bytes);
    static void ConvertFrom4Bytes(const Bytes& bytes);

    // Byte-order steering: 0 and 0 on a little-endian machine, 3 and 1 on a big-endian one.
    static int endianDiff1;
    static int endianDiff2;
    // Position in the block being written or read; 1 is the byte after the tag.
    static int idx;
    // One 4-byte value in machine order, made on first use.
    static std::optional<std::array<std::uint8_t, 4>> byteBlock;
};

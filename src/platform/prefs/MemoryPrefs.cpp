/*
 * Keeps preferences in an ordered map of variants held in memory. Getters share one lookup that
 * turns a missing key or another kind into an empty optional, and setters pass a write check
 * before they touch the map.
 */
#include "platform/prefs/MemoryPrefs.h"

namespace pl {

// A lookup never converts: after SetInt("a", 3), GetFloat("a") finds an int in the variant and
// gives nullopt, not 3.0.
template <class T>
static std::optional<T> Read(const auto& values, std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<int> MemoryPrefs::GetInt(std::string_view key) const { return Read<int>(values_, key); }
std::optional<float> MemoryPrefs::GetFloat(std::string_view key) const { return Read<float>(values_, key); }
std::optional<std::string> MemoryPrefs::GetString(std::string_view key) const {
    return Read<std::string>(values_, key);
}

void MemoryPrefs::CheckWritable() const {
    if (failWrites) throw PrefsError("memory store: writes are switched off");
}

// The check comes first, so a refused write leaves the old value as it was.
void MemoryPrefs::SetInt(std::string_view key, int value) { CheckWritable(); values_[std::string(key)] = value; }
void MemoryPrefs::SetFloat(std::string_view key, float value) { CheckWritable(); values_[std::string(key)] = value; }
void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    CheckWritable();
    values_[std::string(key)] = std::string(value);
}
bool MemoryPrefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void MemoryPrefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void MemoryPrefs::DeleteAll() { values_.clear(); }

}  // namespace pl

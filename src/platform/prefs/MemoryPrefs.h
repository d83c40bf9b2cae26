#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PrefsStore.h"

namespace pl {

// The in-memory store used by tests and as the fallback when nothing else is installed.
class MemoryPrefs : public PrefsStore {
public:
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}

    // A test can make every later write fail, as a full disk would.
    bool failWrites = false;

private:
    void CheckWritable() const;
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> values_;
};

}  // namespace pl

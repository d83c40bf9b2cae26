#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pl {

// A store failure (disk full, locked, I/O error). Writers that must report success
// catch it; nothing in the frame loop lets it escape.
class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A persistent key-value store of integers, floats and texts. Each key holds one value of
// one kind; writing a key with another kind replaces it.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;        // throws PrefsError
    virtual void SetFloat(std::string_view key, float value) = 0;    // throws PrefsError
    virtual void SetString(std::string_view key, std::string_view value) = 0;  // throws PrefsError
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0;

    // Writes between BeginGroup and EndGroup are kept together or not at all: a store with
    // transactions commits them as one when the outermost group ends (EndGroup throws
    // PrefsError when they could not be kept). Groups nest. A store that commits each
    // write as it comes needs nothing more.
    virtual void BeginGroup() {}
    virtual void EndGroup() {}
};

}  // namespace pl

#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PrefsStore.h"

namespace pl {

// The player's preferences in the browser's IndexedDB. The page reads the whole store
// before the game starts (web/prefs.js); every change is then written in its own
// transaction with strict durability, so that it is on disk when the browser reports it
// done. While a write is pending the web runner holds the game's next step, the promise the
// desktop store keeps by writing before it returns. A refused write (quota, private
// browsing) is logged by the page and play goes on with the value kept in memory.
class IdbPrefs : public PrefsStore {
public:
    // Takes the entries the page read before the game started.
    IdbPrefs();

    // Writes the browser has not yet reported done.
    static int PendingWrites();
    // Whether the browser opened the store (false: private browsing or storage blocked).
    static bool Available();

    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}  // every write is already its own transaction

private:
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace pl

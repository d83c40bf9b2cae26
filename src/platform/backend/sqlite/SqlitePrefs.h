#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pl {

// The desktop preference store: one SQLite file in the player's data directory. Every write
// is committed before it returns (WAL journal, synchronous=FULL), so progress survives a kill
// of the game at any moment and a power cut too. A file that is not a sound store is moved
// aside (kept, never deleted) and replaced by a fresh one.
class SqlitePrefs : public PrefsStore {
public:
    // An empty path means DefaultPath(). Throws PrefsError when no store can be opened there.
    explicit SqlitePrefs(std::filesystem::path path = {});
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // $PAIRLINK_PREFS, else $XDG_DATA_HOME/pairlink/prefs.sqlite, else
    // $HOME/.local/share/pairlink/prefs.sqlite. Throws PrefsError when none is set.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path_; }

    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;  // throws PrefsError
    void DeleteAll() override;                      // throws PrefsError
    void Flush() override;

private:
    struct Row;
    enum class Verdict { Sound, Empty, Broken };

    void Open();
    Verdict Inspect(std::string& reason);
    void CreateSchema();
    void Configure();
    void Prepare();
    void Close();
    void MoveAside(const std::string& reason);
    std::optional<Row> Read(std::string_view key) const;
    void Write(std::string_view key, int kind, const auto& bindValue);
    void Run(sqlite3_stmt* stmt);
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace pl

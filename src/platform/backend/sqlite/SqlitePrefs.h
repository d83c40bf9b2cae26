#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pl {

// A store file the game must not write, said at the start: the game then plays on in memory.
class PrefsUnusable : public PrefsError {
public:
    enum class Cause { ReadOnly, InUse, Newer, Foreign };
    PrefsUnusable(Cause cause, const std::string& what) : PrefsError(what), cause(cause) {}
    Cause cause;
};

// The desktop preference store: one SQLite file in the player's data directory. Every write
// is committed before it returns (WAL journal, synchronous=FULL), so progress survives a kill
// of the game at any moment and a power cut too. A damaged pairlink store is moved aside
// (kept, never deleted) and replaced by a fresh one; any other file is never touched.
class SqlitePrefs : public PrefsStore {
public:
    // An empty path means DefaultPath(). With `claim`, the store is this process's alone
    // while it is open. Throws PrefsUnusable for a read-only place, a store in use, one of a
    // newer version or another program's file; PrefsError when no store can be opened.
    explicit SqlitePrefs(std::filesystem::path path = {}, bool claim = false);

    // The store the game plays on: this SQLite store when it can be written; else the
    // progress that can be read from it, kept in memory, with one log line saying why
    // progress cannot be saved. Never throws.
    static std::unique_ptr<PrefsStore> OpenForGame(std::filesystem::path path = {});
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
    void BeginGroup() override;
    void EndGroup() override;  // throws PrefsError

private:
    struct Row;
    enum class Verdict { Sound, Empty, Broken, Newer, Foreign };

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
    [[noreturn]] void Fail(std::string_view what, int rc) const;
    void Claim();
    void CheckWritable() const;
    std::string Cause(int rc, int callErrno = 0) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    int lockFd_ = -1;        // held while the store is claimed
    int groupDepth_ = 0;
    bool groupOpen_ = false;  // a transaction is open for the group
    bool groupFailed_ = false;
};

}  // namespace pl

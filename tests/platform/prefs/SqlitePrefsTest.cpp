// The SQLite store on disk: reopening, where the file lives, damaged files, failed writes.
#include "platform/backend/sqlite/SqlitePrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>

#include "StoreFiles.h"
#include "TestDir.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
namespace fs = std::filesystem;
using pl::Log;
using pl::SqlitePrefs;


// Drives SqlitePrefs against real files in a folder that the fixture creates before each test and
// deletes after it. The damage tests take the bytes of a store that SqlitePrefs wrote, alter them,
// put them back under the same path and open it again, then compare what was set aside byte for
// byte. The failure tests lower the process's file size limit for one scope, so that SQLite's
// writes fail, then lift it and check which values survived. The log, the environment, the working
// directory and the installed PlayerPrefs store belong to the whole process, so the code that
// touches them clears, scopes or replaces them.
std::string Garbage(size_t n) {
    std::mt19937 rng(7);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The pointer from getenv may stop being valid once setenv or unsetenv runs, so the old
        // value is copied before it is replaced.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set at all; the destructor then removes it instead of
    // leaving an empty value behind.
    std::optional<std::string> old_;
};

class SqlitePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = FreshTestDir("pl_sqlite_");
        file_ = dir_ / "prefs.sqlite";
        Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Files next to the store whose names mark them as moved aside.
    std::vector<fs::path> Aside() const {
        // The -wal and -shm companions are left out, so a damaged store counts once however many
        // files moved with it.
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-") &&
                !e.path().string().ends_with("-wal") && !e.path().string().ends_with("-shm"))
                out.push_back(e.path());
        return out;
    }
    // A real store holding enough keys to span many pages.
    std::string RealStoreBytes() {
        {
            // The store must be closed before its bytes are read: SQLite folds the write-ahead log
            // into the main file when the last connection closes. The values alone come to 60 *
            // 300 = 18,000 bytes, which the tests that cut or overwrite part of the file rely on.
            SqlitePrefs s(file_);
            for (int i = 0; i < 60; ++i) s.SetString("Level" + std::to_string(i), std::string(300, 'a' + i % 26));
        }
        std::string bytes = ReadAll(file_);
        fs::remove(file_);
        return bytes;
    }

    fs::path dir_, file_;
};

TEST_F(SqlitePrefsTest, ValuesSurviveCloseAndReopen) {
    {
        SqlitePrefs s(file_);
        s.SetInt("ClassicEasyReach", 12);
        s.SetFloat("Volume", 0.75f);
        s.SetString("LevelStars", "AQMAAAA=");
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
    }
    SqlitePrefs s(file_);
    EXPECT_EQ(s.GetInt("ClassicEasyReach"), 12);
    EXPECT_EQ(s.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(s.GetString("LevelStars"), "AQMAAAA=");
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SqlitePrefsTest, WritesAreInTheFileBeforeTheStoreIsClosed) {
    // Stays open and is never flushed, so the reader below finds the value only if SetInt
    // committed it before returning.
    SqlitePrefs writer(file_);
    writer.SetInt("ClassicHardHighScore", 905);
    SqlitePrefs reader(file_);  // a second connection sees only what was committed
    EXPECT_EQ(reader.GetInt("ClassicHardHighScore"), 905);
}

TEST_F(SqlitePrefsTest, PathComesFromArgumentThenPairlinkPrefsThenXdgThenHome) {
    ScopedEnv home("HOME", (dir_ / "home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv prefs("PAIRLINK_PREFS", nullptr);
        EXPECT_EQ(SqlitePrefs::DefaultPath(), dir_ / "home/.local/share/pairlink/prefs.sqlite");
    }
    {
        // A relative base directory counts as not set, so the result is the same HOME path as in
        // the block above.
        ScopedEnv relative("XDG_DATA_HOME", "relative/is/ignored");
        ScopedEnv prefs("PAIRLINK_PREFS", nullptr);
        EXPECT_EQ(SqlitePrefs::DefaultPath(), dir_ / "home/.local/share/pairlink/prefs.sqlite");
    }
    ScopedEnv xdg("XDG_DATA_HOME", (dir_ / "xdg").c_str());
    {
        ScopedEnv prefs("PAIRLINK_PREFS", nullptr);
        SqlitePrefs s;  // creates the missing directories
        EXPECT_EQ(s.Path(), dir_ / "xdg/pairlink/prefs.sqlite");
        s.SetInt("k", 1);
        EXPECT_TRUE(fs::exists(dir_ / "xdg/pairlink/prefs.sqlite"));
    }
    // XDG_DATA_HOME is still set here, so the next check shows that PAIRLINK_PREFS wins over it,
    // and the one after shows that an explicit argument wins over both.
    ScopedEnv prefs("PAIRLINK_PREFS", (dir_ / "env/deep/p.db").c_str());
    EXPECT_EQ(SqlitePrefs().Path(), dir_ / "env/deep/p.db");
    EXPECT_EQ(SqlitePrefs(dir_ / "arg/q.db").Path(), dir_ / "arg/q.db");
    EXPECT_TRUE(fs::exists(dir_ / "arg/q.db"));
}

TEST_F(SqlitePrefsTest, NamesThatLookLikeSqliteInstructionsAreFiles) {
    fs::path cwd = fs::current_path();
    fs::current_path(dir_);
    // SQLite can take names like these as requests for an in-memory database. The value would then
    // vanish with the first object, and no file would appear; hence the check on disk and the read
    // through a second object. The names are relative, which is why the test first moves into its
    // own folder.
    for (const char* name : {":memory:", "file:p.db?mode=memory", "file::memory:"}) {
        { SqlitePrefs(name).SetInt("ClassicEasyReach", 4); }
        EXPECT_TRUE(fs::is_regular_file(dir_ / name)) << name;
        EXPECT_EQ(SqlitePrefs(name).GetInt("ClassicEasyReach"), 4) << name;
    }
    // TearDown deletes dir_, so the process must not be left with it as its working directory.
    fs::current_path(cwd);
}

struct Damage {
    const char* name;
    std::function<std::string(std::string realStore)> bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages;
// otherwise it would dump the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedFile : public SqlitePrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsMovedAsideLoggedAndReplacedByAFreshStore) {
    std::string bytes = GetParam().bytes(RealStoreBytes());
    WriteAll(file_, bytes);

    SqlitePrefs s(file_);

    auto aside = Aside();
    // An assertion that ends the test, because aside[0] is indexed from here on.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), bytes) << "the damaged file is kept as it was";
    int named = 0;
    // One error line has to name both the store and the place it went. The new path itself begins
    // with the store's path, followed by ".corrupt-", so the space after the store's path keeps
    // the new path from counting as a mention of the old one.
    for (auto& line : Log::Lines())
        if (line.level == Log::Level::Error && line.text.find(file_.string() + " ") != std::string::npos &&
            line.text.find(aside[0].string()) != std::string::npos)
            ++named;
    EXPECT_EQ(named, 1) << (Log::Lines().empty() ? "no log line" : Log::Lines().back().text);
    EXPECT_FALSE(s.HasKey("Level1"));
    s.SetInt("ClassicEasyReach", 3);
    EXPECT_EQ(s.GetInt("ClassicEasyReach"), 3);
}


INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(
        Damage{"GarbageAfterOurHeader", [](std::string real) { return real.substr(0, 100) + Garbage(8192); }},
        Damage{"TruncatedToHalf", [](std::string real) { return real.substr(0, real.size() / 2); }},
        Damage{"ScribbledPages",
               [](std::string real) {
                   // Overwrites 3000 bytes from one third of the way in. This stays in bounds for
                   // any file of at least 4500 bytes (1500 + 3000), which the 18,000 bytes of
                   // values guarantee.
                   for (size_t i = real.size() / 3; i < real.size() / 3 + 3000; ++i) real[i] = static_cast<char>(i * 7);
                   return real;
               }},
        Damage{"HeaderAllowsOnlyReading",  // every later write would fail
               [](std::string real) {
                   // Offset 18 of the SQLite header is the write version; SQLite opens a file with
                   // a value above 2 for reading only.
                   if (real.size() > 18) real.replace(18, 1, 1, char{3});
                   return real;
               }},
        Damage{"UnsupportedSchemaFormat",
               [](std::string real) {
                   // Offset 47 is the low byte of the big-endian schema format number; SQLite
                   // knows formats 1 to 4, so 9 is refused.
                   if (real.size() > 47) real.replace(47, 1, 1, char{9});
                   return real;
               }},
        Damage{"OtherTableLayout",
               [](std::string) {
                   // Carries the same application id as kNewerStoreSql but version 1, so it claims
                   // to be a current store and only the columns give it away. That makes it damage
                   // to move aside, not another program's file to leave alone.
                   return ForeignDatabase(fs::path(::testing::TempDir()) / "pl_layout.db",
                                          "CREATE TABLE prefs (key TEXT, value TEXT);"
                                          "PRAGMA application_id = 1347178059; PRAGMA user_version = 1;");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, TwoDamagedFilesInOneSecondAreBothKept) {
    const std::string real = RealStoreBytes();
    const std::string first = real.substr(0, real.size() / 2), second = real.substr(0, real.size() / 3);
    WriteAll(file_, first);
    { SqlitePrefs s(file_); }
    WriteAll(file_, second);
    { SqlitePrefs s(file_); }
    auto aside = Aside();
    ASSERT_EQ(aside.size(), 2u);
    // Compared as a set because directory iteration has no fixed order; the different lengths tell
    // the two files apart.
    std::set<std::string> contents{ReadAll(aside[0]), ReadAll(aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{first, second}));
}

// A log left by a killed game belongs to the damaged file; replayed into the fresh store it
// would bring back pages of the old one.
TEST_F(SqlitePrefsTest, TheLogOfADamagedFileMovesAsideWithIt) {
    std::string damaged, wal;
    {
        SqlitePrefs s(file_);
        for (int i = 0; i < 60; ++i) s.SetString("Level" + std::to_string(i), std::string(300, 'a'));
        s.Flush();
        s.SetInt("ClassicEasyReach", 9);
        // Both files are read while the store is still open, because closing the last connection
        // would fold the log into the main file and delete it. They are written back after the
        // close to recreate what a kill leaves.
        damaged = ReadAll(file_);
        wal = ReadAll(file_.string() + "-wal");  // the log as a kill would leave it
    }
    ASSERT_FALSE(wal.empty());
    for (size_t i = damaged.size() / 3; i < damaged.size() / 3 + 3000; ++i) damaged[i] = static_cast<char>(i * 7);
    WriteAll(file_, damaged);
    WriteAll(file_.string() + "-wal", wal);

    SqlitePrefs s(file_);
    auto aside = Aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), damaged);
    EXPECT_EQ(ReadAll(aside[0].string() + "-wal"), wal);
    EXPECT_FALSE(s.HasKey("ClassicEasyReach"));
    s.SetInt("ClassicEasyHINT", 3);
    EXPECT_EQ(SqlitePrefs(file_).GetInt("ClassicEasyHINT"), 3);
}

TEST_F(SqlitePrefsTest, AnEmptyFileIsSetUpInPlace) {
    WriteAll(file_, "");  // what a kill between creating the file and the first commit leaves
    SqlitePrefs s(file_);
    // SQLite treats a file of zero bytes as a new database, so there is nothing to move aside or
    // log.
    EXPECT_TRUE(Aside().empty());
    EXPECT_TRUE(Log::Lines().empty());
    s.SetInt("k", 1);
    EXPECT_EQ(s.GetInt("k"), 1);
}

TEST_F(SqlitePrefsTest, AFileThatCannotBeOpenedIsRefusedNotMovedAside) {
    fs::create_directories(file_);  // a directory where the file should be
    // The braces matter: as a statement, SqlitePrefs(file_) would declare a new variable named
    // file_ and open the default path instead.
    EXPECT_THROW(SqlitePrefs{file_}, pl::PrefsError);
    EXPECT_TRUE(fs::is_directory(file_));
    EXPECT_TRUE(Aside().empty());
}

// Files may grow no further than `bytes` while this lives: writes past it fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        handler_ = signal(SIGXFSZ, SIG_IGN);  // let write() fail with EFBIG instead
        rlimit small = old_;
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so lowering that too would keep the destructor from restoring the old state.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, handler_);
    }

private:
    rlimit old_{};
    sighandler_t handler_;
};

TEST_F(SqlitePrefsTest, AFailedWriteThrowsAndKeepsTheEarlierValue) {
    SqlitePrefs s(file_);
    s.SetString("LevelStars", "AQEAAAA=");
    s.SetInt("ClassicEasyReach", 2);
    std::string error;
    {
        FileSizeLimit full(64 * 1024);
        try {
            s.SetString("LevelStars", std::string(1 << 20, 'x'));
        } catch (const pl::PrefsError& e) {
            error = e.what();
        }
    }
    // Still empty if nothing was thrown, so this also checks that the write failed.
    EXPECT_EQ(error, "disk full");
    EXPECT_EQ(s.GetString("LevelStars"), "AQEAAAA=");
    // The failed write must not leave a transaction open, or this later one would not reach the
    // second connection below.
    s.SetInt("ClassicEasyReach", 3);
    EXPECT_EQ(SqlitePrefs(file_).GetInt("ClassicEasyReach"), 3);
    EXPECT_EQ(SqlitePrefs(file_).GetString("LevelStars"), "AQEAAAA=");
}

// The game deletes through the facade (the reset button); a failure there must not escape
// into the frame loop.
TEST_F(SqlitePrefsTest, AFailedDeleteThroughTheFacadeIsLoggedNotThrown) {
    pl::PlayerPrefs::Install(std::make_unique<SqlitePrefs>(file_));
    for (int i = 0; i < 60; ++i) pl::PlayerPrefs::SetString("Level" + std::to_string(i), std::string(300, 'a'));
    {
        // Set to the log's present size, so the log cannot grow by a single byte and the next
        // commit that has to append to it fails.
        FileSizeLimit full(fs::file_size(file_.string() + "-wal"));
        EXPECT_NO_THROW(pl::PlayerPrefs::DeleteAll());
        EXPECT_NO_THROW(pl::PlayerPrefs::DeleteKey("Level7"));
    }
    EXPECT_TRUE(Log::Contains("Preference write failed for every key: disk full"));
    EXPECT_TRUE(Log::Contains("Preference write failed for Level7: disk full"));
    EXPECT_TRUE(pl::PlayerPrefs::HasKey("Level7"));
    pl::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(pl::PlayerPrefs::HasKey("Level7"));
    // Destroys the SQLite store, which closes its file before TearDown deletes the folder.
    pl::PlayerPrefs::Install(std::make_unique<pl::MemoryPrefs>());
}

}  // namespace

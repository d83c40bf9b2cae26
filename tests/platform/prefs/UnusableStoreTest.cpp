// Store files the game must not write: another program's file, a store of a newer version,
// a read-only file or folder, a store another copy of the game has open. The game plays on
// in memory with what it could read, says once why progress is not saved, and leaves the
// file exactly as it was. And writes that belong together are committed together.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <random>

#include "StoreFiles.h"
#include "TestDir.h"
#include "platform/backend/sqlite/SqlitePrefs.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
namespace fs = std::filesystem;
using pl::Log;
using pl::SqlitePrefs;

// Checks what SqlitePrefs::OpenForGame hands back when the file cannot be used for saving. The
// tests prepare a file, open it through OpenForGame, read and write through the returned store,
// then check that the file still holds what it held before. Where the plain constructor throws
// PrefsUnusable, OpenForGame returns a working store and logs one line of explanation, which
// Notice() picks out. The last test uses a healthy store instead and watches grouped writes
// through a second connection, which sees only what has been committed.
class UnusableStore : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = FreshTestDir("pl_unusable_");
        file_ = dir_ / "prefs.sqlite";
        Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The one log line that says why progress is not saved.
    std::string Notice() const {
        std::string out;
        int lines = 0;
        for (auto& l : Log::Lines())
            if (l.text.rfind("Progress cannot be saved", 0) == 0) out = l.text, ++lines;
        // With no notice or several, the count comes back in place of the text, for example "(2
        // notices)". The callers' searches then fail and print that count.
        return lines == 1 ? out : "(" + std::to_string(lines) + " notices)";
    }
    // The store is closed on return, so the tests start from a file that nobody holds open.
    void StoreProgress() {
        SqlitePrefs s(file_);
        s.SetInt("ClassicEasyReach", 2);
        s.SetString("LevelStars", "AQEAAAA=");
    }
    fs::path dir_, file_;
};

TEST_F(UnusableStore, AnotherProgramsFileOrANewerStoreIsLeftAsItIs) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    std::mt19937 rng(3);
    std::string garbage(8192, '\0');
    for (char& c : garbage) c = static_cast<char>(rng());
    const Case cases[] = {
        {"garbage", garbage, "is not a pairlink preference store"},
        {"a text file", "ClassicEasyReach=3\nClassicEasyHINT=5\n", "is not a pairlink preference store"},
        {"another program's database",
         ForeignDatabase(dir_ / "other.db", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1);"),
         "is not a pairlink preference store (another program's database)"},
        {"a store of a newer version", ForeignDatabase(dir_ / "newer.db", kNewerStoreSql),
         "was made by a newer version of pairlink (store version 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Notice() counts lines over the whole log, so a notice from the previous case would spoil
        // this one.
        Log::Clear();
        WriteAll(file_, c.bytes);
        EXPECT_THROW(SqlitePrefs{file_}, pl::PrefsUnusable);
        auto store = SqlitePrefs::OpenForGame(file_);
        store->SetInt("ClassicEasyReach", 4);
        EXPECT_EQ(store->GetInt("ClassicEasyReach"), 4) << "play goes on in memory";
        EXPECT_NE(Notice().find(file_.string() + " " + c.says), std::string::npos) << Notice();
        // Released before the file is compared, so that anything written on closing would show up
        // too.
        store.reset();
        EXPECT_EQ(ReadAll(file_), c.bytes) << "never moved, replaced or written";
        for (auto& e : fs::directory_iterator(dir_))
            EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
        fs::remove(file_);
    }
}

// Makes a file or folder read-only for the test's life, the way it works for the user
// running the tests: permissions, or for root (whom permissions do not stop) the
// immutable flag.
class ReadOnly {
public:
    explicit ReadOnly(const fs::path& p) : path_(p) {
        if (geteuid() != 0) {
            fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            ok_ = true;
            return;
        }
        // Kept open for the life of the object, because the destructor clears the flag through it.
        // A valid descriptor also tells the destructor that the immutable flag was used and not
        // permissions.
        fd_ = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        // The flags are read first and written back with one bit added, so the others stay as they
        // were. File systems without this flag make the call fail, and ok() then reports false.
        ok_ = fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
              ioctl(fd_, FS_IOC_SETFLAGS, &(flags |= FS_IMMUTABLE_FL)) == 0;
    }
    ~ReadOnly() {
        if (fd_ >= 0) {
            int flags = 0;
            if (ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(fd_, FS_IOC_SETFLAGS, &flags);
            }
            ::close(fd_);
        } else {
            // The owner's write bit is enough for the test to delete the file or folder
            // afterwards.
            fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
        }
    }
    bool ok() const { return ok_; }

private:
    fs::path path_;
    int fd_ = -1;
    bool ok_ = false;
};

TEST_F(UnusableStore, AReadOnlyFileOrFolderIsReadAndPlayGoesOnInMemory) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        Log::Clear();
        StoreProgress();
        const std::string before = ReadAll(file_);
        {
            // In the folder case the file itself stays writable, but SQLite cannot create its log
            // beside it. The store below is declared later and so destroyed first, which means it
            // also closes while the path is still read-only.
            ReadOnly readOnly(folder ? dir_ : file_);
            if (!readOnly.ok()) GTEST_SKIP() << "cannot make a file read-only here";
            auto store = SqlitePrefs::OpenForGame(file_);
            EXPECT_EQ(store->GetInt("ClassicEasyReach"), 2) << "the stored level is played";
            EXPECT_EQ(store->GetString("LevelStars"), "AQEAAAA=");
            store->SetInt("ClassicEasyReach", 3);
            EXPECT_EQ(store->GetInt("ClassicEasyReach"), 3);
            const std::string named = folder ? "the folder " + dir_.string() + " is read-only" : file_.string() + " is read-only";
            EXPECT_NE(Notice().find(named), std::string::npos) << Notice();
            EXPECT_NE(Notice().find("the stored progress was read"), std::string::npos) << Notice();
        }
        EXPECT_EQ(ReadAll(file_), before);
        fs::remove(file_);
    }
}

TEST_F(UnusableStore, ASecondCopyOfTheGameIsToldTheStoreIsInUse) {
    StoreProgress();
    auto first = SqlitePrefs::OpenForGame(file_);
    // The dynamic type tells the outcomes apart: a SqlitePrefs saves to the file, anything else
    // plays in memory. Two SqlitePrefs built directly may share a file, as SqlitePrefsTest does;
    // OpenForGame allows one at a time.
    ASSERT_NE(dynamic_cast<SqlitePrefs*>(first.get()), nullptr);
    Log::Clear();
    auto second = SqlitePrefs::OpenForGame(file_);
    EXPECT_EQ(dynamic_cast<SqlitePrefs*>(second.get()), nullptr) << "the second copy plays in memory";
    EXPECT_NE(Notice().find(file_.string() + " is in use by another copy of pairlink"), std::string::npos) << Notice();
    EXPECT_EQ(second->GetInt("ClassicEasyReach"), 2);
    second->SetInt("ClassicEasyReach", 7);
    EXPECT_EQ(first->GetInt("ClassicEasyReach"), 2);
    first.reset();
    second.reset();
    auto later = SqlitePrefs::OpenForGame(file_);
    EXPECT_NE(dynamic_cast<SqlitePrefs*>(later.get()), nullptr) << "the store is free once the first copy closes";
    // Still 2 and not 7: what the second copy wrote was dropped when it closed.
    EXPECT_EQ(later->GetInt("ClassicEasyReach"), 2);
}

// What another connection (a restarted game) sees of the file.
std::optional<int> Committed(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    // Read-only, so looking at the file can neither create it nor change a value.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::optional<int> out;
    // If the open or the prepare fails, the result stays empty, just as for a missing key;
    // finalizing a null statement does nothing.
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

TEST_F(UnusableStore, GroupedWritesAreCommittedTogetherOrNotAtAll) {
    pl::PlayerPrefs::Install(std::make_unique<SqlitePrefs>(file_));
    pl::PlayerPrefs::SetInt("ClassicEasyReach", 1);
    pl::PlayerPrefs::SetInt("ClassicEasyCurrentScore", 10);
    {
        // The writes below stay in one open transaction until this object goes out of scope, which
        // commits them.
        pl::PlayerPrefs::Group together;
        pl::PlayerPrefs::SetInt("ClassicEasyReach", 2);
        EXPECT_EQ(pl::PlayerPrefs::GetInt("ClassicEasyReach"), 2) << "the game reads its own writes";
        EXPECT_EQ(Committed(file_, "ClassicEasyReach"), 1) << "a kill now keeps the old level with the old score";
        pl::PlayerPrefs::SetInt("ClassicEasyCurrentScore", 250);
    }
    EXPECT_EQ(Committed(file_, "ClassicEasyReach"), 2);
    EXPECT_EQ(Committed(file_, "ClassicEasyCurrentScore"), 250);

    // A write of the group that fails takes the others with it.
    {
        struct rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        auto handler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // The limit applies to each file separately. With 16 KiB of room above the main file's
        // size, the 1 MiB string below cannot be written.
        small.rlim_cur = fs::file_size(file_) + 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        {
            // Has its own scope because the commit runs in the destructor and must happen while
            // the limit is still in force.
            pl::PlayerPrefs::Group together;
            pl::PlayerPrefs::SetInt("ClassicEasyReach", 3);
            pl::PlayerPrefs::SetString("LevelStars", std::string(1 << 20, 'x'));
        }
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, handler);
    }
    EXPECT_TRUE(Log::Contains("Preference writes failed together: cannot commit " + file_.string() + ": disk full"));
    EXPECT_EQ(Committed(file_, "ClassicEasyReach"), 2);
    // The store's own connection has to fall back to the old value as well, not only the file.
    EXPECT_EQ(pl::PlayerPrefs::GetInt("ClassicEasyReach"), 2);
    pl::PlayerPrefs::Install(std::make_unique<pl::MemoryPrefs>());
}

}  // namespace

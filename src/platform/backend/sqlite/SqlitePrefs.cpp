#include "platform/backend/sqlite/SqlitePrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"

namespace pl {
namespace {
namespace fs = std::filesystem;

// 'PLNK' in the file header tells our store apart from any other SQLite database.
constexpr int kApplicationId = 0x504C4E4B;
constexpr int kSchemaVersion = 1;
// Compared with the text SQLite keeps in sqlite_schema, so it must not change without a
// new schema version.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Failures that come from the machine (locks, I/O, permissions, memory) rather than from the
// bytes in the file. Anything else a read of the file reports (not a database, malformed, an
// unsupported format) means the bytes are damaged.
bool IsTrouble(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_NOMEM: case SQLITE_IOERR: case SQLITE_CANTOPEN:
    case SQLITE_PERM: case SQLITE_FULL: case SQLITE_READONLY: case SQLITE_INTERRUPT: case SQLITE_PROTOCOL:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

// SQLite takes a null pointer as SQL NULL, so empty texts need a real address.
const char* TextPtr(std::string_view s) { return s.data() ? s.data() : ""; }

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The file and the journal files SQLite keeps beside it.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

// Whether the file's header carries our application id: a damaged store still shows it,
// another program's file does not.
bool MarkedAsOurs(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[72] = {};
    if (!in.read(header, sizeof header)) return false;
    const unsigned char id[4] = {0x50, 0x4C, 0x4E, 0x4B};  // big-endian at byte 68
    return std::memcmp(header, "SQLite format 3", 16) == 0 && std::memcmp(header + 68, id, 4) == 0;
}

bool ReadOnlyError(int err) { return err == EACCES || err == EROFS || err == EPERM; }

// A file name as SQLite's URI form wants it.
std::string UriPath(const fs::path& file) {
    std::string out;
    for (unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Copies every entry of a pairlink store that can only be read into memory; first through
// the store's log, then, where the log cannot be opened (a read-only folder), from the main
// file alone. False when nothing could be read.
bool ReadStoreInto(const fs::path& file, MemoryPrefs& into) {
    for (const char* mode : {"", "?immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = "file:" + UriPath(file) + mode;
        bool ok = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
        sqlite3_stmt* st = nullptr;
        // Only our own store is read.
        ok = ok && sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &st, nullptr) == SQLITE_OK &&
             sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == kApplicationId;
        sqlite3_finalize(st);
        st = nullptr;
        ok = ok && sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) == SQLITE_OK;
        int rc = SQLITE_DONE;
        while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
            const int type = sqlite3_column_type(st, 2);
            switch (sqlite3_column_int(st, 1)) {
            case kInt:
                if (type == SQLITE_INTEGER && sqlite3_column_int64(st, 2) >= INT_MIN && sqlite3_column_int64(st, 2) <= INT_MAX)
                    into.SetInt(key, sqlite3_column_int(st, 2));
                break;
            case kFloat:
                if (type == SQLITE_FLOAT || type == SQLITE_NULL)
                    into.SetFloat(key, type == SQLITE_NULL ? std::nanf("") : static_cast<float>(sqlite3_column_double(st, 2)));
                break;
            case kString:
                if (type == SQLITE_TEXT)
                    into.SetString(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                                    sqlite3_column_bytes(st, 2)));
                break;
            default: break;
            }
        }
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
        if (ok && rc == SQLITE_DONE) return true;
        into.DeleteAll();
    }
    return false;
}

// Moves from to to if from exists (the caller picks a name that is free).
void RenameIfPresent(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return;
    fs::rename(from, to, ec);
    if (ec) throw PrefsError("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
}
}  // namespace

struct SqlitePrefs::Row {
    int kind = -1;
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string text;
};

fs::path SqlitePrefs::DefaultPath() {
    if (auto p = Env("PAIRLINK_PREFS"); !p.empty()) return p;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (fs::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "pairlink" / "prefs.sqlite";
    if (auto home = Env("HOME"); !home.empty()) return fs::path(home) / ".local/share/pairlink/prefs.sqlite";
    throw PrefsError("no place for the preference store: set HOME, XDG_DATA_HOME or PAIRLINK_PREFS");
}

// The path is made absolute: SQLite would take ":memory:" or a name starting with "file:" as
// an instruction rather than a file name.
SqlitePrefs::SqlitePrefs(fs::path path, bool claim)
    : path_(fs::absolute(path.empty() ? DefaultPath() : std::move(path))) {
    std::error_code ec;
    if (fs::is_directory(path_, ec))
        throw PrefsUnusable(PrefsUnusable::Cause::Foreign, path_.string() + " is a folder, not a preference store");
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    if (ec && ReadOnlyError(ec.value()))
        throw PrefsUnusable(PrefsUnusable::Cause::ReadOnly, "the folder for " + path_.string() + " cannot be made (" + ec.message() + ")");
    if (ec) throw PrefsError("cannot create " + path_.parent_path().string() + ": " + ec.message());
    CheckWritable();
    try {
        if (claim) Claim();
        Open();
    } catch (...) {
        Close();
        if (lockFd_ >= 0) ::close(lockFd_);
        throw;
    }
}

SqlitePrefs::~SqlitePrefs() {
    Close();
    if (lockFd_ >= 0) ::close(lockFd_);  // lets the next copy of the game have the store
}

std::unique_ptr<PrefsStore> SqlitePrefs::OpenForGame(fs::path path) {
    try {
        if (path.empty()) path = DefaultPath();
        auto store = std::make_unique<SqlitePrefs>(path, true);
        Log::Info("Preferences: " + store->Path().string());
        return store;
    } catch (const PrefsUnusable& e) {
        auto memory = std::make_unique<MemoryPrefs>();
        const bool readable = e.cause == PrefsUnusable::Cause::ReadOnly || e.cause == PrefsUnusable::Cause::InUse;
        const bool read = readable && ReadStoreInto(fs::absolute(path), *memory);
        Log::Error(std::string("Progress cannot be saved: ") + e.what() +
                   (read ? "; the stored progress was read, and" : "; the file is left as it is, and") +
                   " new progress lasts until the game closes");
        return memory;
    } catch (const std::exception& e) {
        auto memory = std::make_unique<MemoryPrefs>();
        const bool read = !path.empty() && ReadStoreInto(fs::absolute(path), *memory);
        Log::Error(std::string("Progress cannot be saved on disk: ") + e.what() +
                   (read ? "; the stored progress was read, and" : ";") + " new progress lasts until the game closes");
        return memory;
    }
}

void SqlitePrefs::CheckWritable() const {
    // SQLite keeps its log and lock files beside the store, so the folder must take files.
    const fs::path dir = path_.parent_path();
    if (access(dir.c_str(), W_OK | X_OK) != 0 && ReadOnlyError(errno))
        throw PrefsUnusable(PrefsUnusable::Cause::ReadOnly, "the folder " + dir.string() + " is read-only");
    if (access(path_.c_str(), F_OK) == 0 && access(path_.c_str(), W_OK) != 0 && ReadOnlyError(errno))
        throw PrefsUnusable(PrefsUnusable::Cause::ReadOnly, path_.string() + " is read-only");
}

// One copy of the game at a time: a lock beside the store, which the system drops when the
// game ends in any way.
void SqlitePrefs::Claim() {
    const std::string lock = path_.string() + ".lock";
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) throw PrefsError("cannot create " + lock + ": " + std::strerror(errno));
    if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return;
    const int err = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (err == EWOULDBLOCK)
        throw PrefsUnusable(PrefsUnusable::Cause::InUse, path_.string() + " is in use by another copy of pairlink");
    throw PrefsError("cannot lock " + lock + ": " + std::strerror(err));
}

// What went wrong, in the player's words where the system said why: "disk full" rather
// than SQLite's "disk I/O error", and never its "not an error".
std::string SqlitePrefs::Cause(int rc, int callErrno) const {
    const int primary = rc & 0xff;
    const bool system = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL ||
                        primary == SQLITE_READONLY;
    // SQLite does not always keep the system's reason; the call's own errno then tells it.
    int err = system && db_ ? sqlite3_system_errno(db_) : 0;
    if (system && err == 0) err = callErrno;
    if (primary == SQLITE_FULL || err == ENOSPC || err == EFBIG || err == EDQUOT) return "disk full";
    if (primary == SQLITE_READONLY || ReadOnlyError(err)) return path_.string() + " or its folder is read-only";
    const char* message = db_ ? sqlite3_errmsg(db_) : nullptr;
    if (message && std::strcmp(message, "not an error") != 0) return message;
    return sqlite3_errstr(rc);
}

void SqlitePrefs::Fail(std::string_view what, int rc) const {
    throw PrefsError(std::string(what) + " " + path_.string() + ": " + Cause(rc));
}

void SqlitePrefs::Open() {
    auto connect = [this] {
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) Fail("cannot open", rc);
        sqlite3_extended_result_codes(db_, 1);
        // Another copy of the game may hold the lock for a moment.
        sqlite3_busy_timeout(db_, 2000);
    };
    connect();
    // Closing a connection folds the log into the file; a damaged file must be moved aside
    // exactly as it was found, so that waits until the file has passed inspection.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string reason;
    Verdict verdict = Inspect(reason);
    // Only our own store is ever set aside; another program's file, or ours from a newer
    // version of the game, stays exactly as it is.
    if (verdict == Verdict::Foreign)
        throw PrefsUnusable(PrefsUnusable::Cause::Foreign, path_.string() + " is not a pairlink preference store (" + reason + ")");
    if (verdict == Verdict::Newer) throw PrefsUnusable(PrefsUnusable::Cause::Newer, path_.string() + " was " + reason);
    if (verdict == Verdict::Broken) {
        Close();
        MoveAside(reason);
        connect();
        verdict = Inspect(reason);
        if (verdict != Verdict::Empty) throw PrefsError("cannot start a fresh store at " + path_.string());
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Configure();
    if (verdict == Verdict::Empty) CreateSchema();
    Prepare();
}

SqlitePrefs::Verdict SqlitePrefs::Inspect(std::string& reason) {
    // Runs one query; a damaged file shows itself at the first statement that reads it.
    auto query = [this, &reason](const char* sql, std::string& out) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        int rows = 0;
        while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (rows++ == 0) out = text ? text : "";
            else out += std::string("; ") + (text ? text : "");
            rc = SQLITE_OK;  // next row
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) return true;
        if (IsTrouble(rc)) Fail("cannot read", rc);
        reason = sqlite3_errmsg(db_);
        return false;
    };
    std::string check, objects, appId, version, schema;
    // A file that cannot be read through is damaged if it is ours, else another program's.
    auto unreadable = [&] {
        std::string id;
        std::string why = reason;
        const bool ours = MarkedAsOurs(path_) || (query("PRAGMA application_id", id) && id == std::to_string(kApplicationId));
        reason = why;
        return ours ? Verdict::Broken : Verdict::Foreign;
    };
    // quick_check reads every page, so a truncated or scribbled file is caught here.
    if (!query("PRAGMA quick_check", check)) return unreadable();
    if (check != "ok") {
        // The report can run to a hundred lines; the first findings name the trouble.
        std::replace(check.begin(), check.end(), '\n', ' ');
        reason = "quick_check: " + check.substr(0, 200);
        return unreadable();
    }
    if (!query("SELECT count(*) FROM sqlite_schema", objects) || !query("PRAGMA application_id", appId) ||
        !query("PRAGMA user_version", version) ||
        !query("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", schema))
        return unreadable();
    // An empty database (a new file, or a kill before the schema was committed) is simply set up.
    Verdict verdict = Verdict::Broken;
    if (objects == "0" && appId == "0" && version == "0") verdict = Verdict::Empty;
    else if (appId != std::to_string(kApplicationId)) {
        reason = "another program's database";
        return Verdict::Foreign;
    } else if (std::atoll(version.c_str()) > kSchemaVersion) {
        reason = "made by a newer version of pairlink (store version " + version + ")";
        return Verdict::Newer;
    } else if (version != std::to_string(kSchemaVersion)) reason = "unknown schema version " + version;
    else if (schema != kCreateTable) reason = "unexpected table layout";
    else verdict = Verdict::Sound;
    if (verdict == Verdict::Broken) return verdict;
    // A file that reads well may still refuse writes: its header can mark it for a newer
    // SQLite, which would turn every later write into a failure.
    if (sqlite3_db_readonly(db_, "main") == 0) return verdict;
    if (access(path_.c_str(), W_OK) != 0)
        throw PrefsUnusable(PrefsUnusable::Cause::ReadOnly, path_.string() + " is read-only");
    reason = "the file format allows only reading";
    return Verdict::Broken;
}

void SqlitePrefs::Configure() {
    // WAL with synchronous=FULL: a commit is one append and one fsync of the log, so every
    // write that returned survives a kill (it is in the kernel) and a power cut (it is on the
    // disk). Where WAL is not available (no shared memory) the rollback journal with FULL
    // gives the same promise at more fsyncs per write.
    std::string mode;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (mode != "wal") Log::Info("Preference store " + path_.string() + " uses the rollback journal (" + mode + ")");
    if (int rc = sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        Fail("cannot configure", rc);
}

void SqlitePrefs::CreateSchema() {
    std::string sql = "BEGIN IMMEDIATE; " + std::string(kCreateTable) + "; PRAGMA application_id = " +
                      std::to_string(kApplicationId) + "; PRAGMA user_version = " +
                      std::to_string(kSchemaVersion) + "; COMMIT;";
    if (int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        Fail("cannot create the store in", rc);
}

void SqlitePrefs::Prepare() {
    auto prepare = [this](const char* sql, sqlite3_stmt*& st) {
        if (int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr); rc != SQLITE_OK)
            Fail("cannot prepare statements for", rc);
    };
    prepare("SELECT kind, value FROM prefs WHERE key = ?1", select_);
    prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
            upsert_);
    prepare("DELETE FROM prefs WHERE key = ?1", delete_);
    prepare("DELETE FROM prefs", deleteAll_);
}

void SqlitePrefs::Close() {
    for (sqlite3_stmt** st : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePrefs::MoveAside(const std::string& reason) {
    std::string base = path_.string() + ".corrupt-" + Timestamp();
    std::string aside = base;
    auto taken = [](const std::string& name) {
        std::error_code ec;
        for (const char* suffix : kCompanions)
            if (fs::exists(name + suffix, ec)) return true;
        return false;
    };
    for (int n = 2; taken(aside); ++n) aside = base + "-" + std::to_string(n);
    // The journal files travel with the file (the file itself last): a stale log must never
    // be replayed into the fresh store.
    for (int i = 3; i >= 0; --i) RenameIfPresent(path_.string() + kCompanions[i], aside + kCompanions[i]);
    Log::Error("Preference store " + path_.string() + " is damaged (" + reason + "); moved it to " + aside +
               " and started a fresh store");
}

std::optional<SqlitePrefs::Row> SqlitePrefs::Read(std::string_view key) const {
    sqlite3_bind_text64(select_, 1, TextPtr(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    std::optional<Row> row;
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        row.emplace();
        row->kind = sqlite3_column_int(select_, 0);
        row->type = sqlite3_column_type(select_, 1);
        if (row->type == SQLITE_INTEGER) row->integer = sqlite3_column_int64(select_, 1);
        if (row->type == SQLITE_FLOAT) row->real = sqlite3_column_double(select_, 1);
        if (row->type == SQLITE_TEXT)
            row->text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select_, 1)),
                             sqlite3_column_bytes(select_, 1));
    } else if (rc != SQLITE_DONE) {
        Log::Error("Preference read failed for " + std::string(key) + ": " + sqlite3_errmsg(db_));
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return row;
}

std::optional<int> SqlitePrefs::GetInt(std::string_view key) const {
    auto row = Read(key);
    if (!row || row->kind != kInt || row->type != SQLITE_INTEGER || row->integer < INT_MIN || row->integer > INT_MAX)
        return std::nullopt;
    return static_cast<int>(row->integer);
}

std::optional<float> SqlitePrefs::GetFloat(std::string_view key) const {
    auto row = Read(key);
    if (!row || row->kind != kFloat) return std::nullopt;
    if (row->type == SQLITE_FLOAT) return static_cast<float>(row->real);
    // SQLite keeps a NaN as NULL.
    if (row->type == SQLITE_NULL) return std::nanf("");
    return std::nullopt;
}

std::optional<std::string> SqlitePrefs::GetString(std::string_view key) const {
    auto row = Read(key);
    if (!row || row->kind != kString || row->type != SQLITE_TEXT) return std::nullopt;
    return std::move(row->text);
}

bool SqlitePrefs::HasKey(std::string_view key) const { return Read(key).has_value(); }

void SqlitePrefs::Run(sqlite3_stmt* stmt) {
    errno = 0;
    int rc = sqlite3_step(stmt);
    const int callErrno = errno;
    std::string message = rc == SQLITE_DONE ? "" : Cause(rc, callErrno);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return;
    if (groupDepth_ > 0) groupFailed_ = true;
    throw PrefsError(message);
}

void SqlitePrefs::Write(std::string_view key, int kind, const auto& bindValue) {
    sqlite3_bind_text64(upsert_, 1, TextPtr(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_int(upsert_, 2, kind);
    bindValue(upsert_);
    Run(upsert_);
}

void SqlitePrefs::SetInt(std::string_view key, int value) {
    Write(key, kInt, [&](sqlite3_stmt* st) { sqlite3_bind_int(st, 3, value); });
}

void SqlitePrefs::SetFloat(std::string_view key, float value) {
    Write(key, kFloat, [&](sqlite3_stmt* st) { sqlite3_bind_double(st, 3, value); });
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, kString, [&](sqlite3_stmt* st) {
        sqlite3_bind_text64(st, 3, TextPtr(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    });
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    sqlite3_bind_text64(delete_, 1, TextPtr(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    Run(delete_);
}

void SqlitePrefs::DeleteAll() { Run(deleteAll_); }

void SqlitePrefs::BeginGroup() {
    if (groupDepth_++ > 0) return;
    groupFailed_ = false;
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    groupOpen_ = rc == SQLITE_OK;
    // Without a transaction the writes still commit one by one.
    if (!groupOpen_) Log::Error("Preference store " + path_.string() + ": cannot group writes: " + Cause(rc));
}

void SqlitePrefs::EndGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0 || !groupOpen_) return;
    groupOpen_ = false;
    // A write of the group failed: none of them is kept, so the stored progress stays whole.
    if (groupFailed_) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw PrefsError("a write failed, so none of the writes made with it were kept");
    }
    errno = 0;
    if (int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        std::string why = Cause(rc, errno);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw PrefsError("cannot commit " + path_.string() + ": " + why);
    }
}

void SqlitePrefs::Flush() {
    // Writes are already durable; folding the log into the main file keeps the log short.
    if (sqlite3_exec(db_, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Error("Preference store " + path_.string() + ": checkpoint failed: " + sqlite3_errmsg(db_));
}

}  // namespace pl

/*
 * Finds the folder of game data by trying candidates in a fixed order and remembers the first
 * result. Directory runs the search only while no folder is chosen; Find takes its surroundings
 * from a Where, which ThisProcess fills from the real process.
 */
#include "platform/services/GameData.h"

#include <cstdlib>
#include <system_error>

#ifndef PAIRLINK_DATA_FROM_BIN
#define PAIRLINK_DATA_FROM_BIN "../share/pairlink"
#endif

namespace pl {
namespace fs = std::filesystem;
namespace {

fs::path& Chosen() {
    static fs::path dir;
    return dir;
}

bool HoldsGameData(const fs::path& dir) {
    // With the error code, a missing or unreadable folder counts as "no" and doesn't throw.
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir / "levels", ec);
}

// "/usr/local/share:/usr/share" style lists, empty entries skipped.
template <class Visit>
bool EachInList(const std::string& list, Visit visit) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start && visit(fs::path(list.substr(start, end - start)))) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

fs::path GameData::Find(const Where& where) {
    // An explicit choice is taken as it is, without looking for levels/.
    if (std::string env = where.env("PAIRLINK_DATA_DIR"); !env.empty()) return env;

    const fs::path bin = where.executable.parent_path();
    if (!bin.empty()) {
        // Normalising is purely textual: /usr/bin with ../share/pairlink becomes
        // /usr/share/pairlink.
        if (fs::path installed = (bin / where.installedFromBin).lexically_normal(); HoldsGameData(installed))
            return installed;
        // A build tree keeps the data in assets/ at its top: build/default/src/app/pairlink.
        fs::path dir = bin;
        // At most six folders are tried, starting with the executable's own. From
        // build/default/src/app the top of the tree is the fifth.
        for (int up = 0; up < 6 && !dir.empty(); ++up, dir = dir.parent_path()) {
            if (HoldsGameData(dir / "assets")) return dir / "assets";
            // The parent of the root is the root itself, so going on would repeat the same test.
            if (dir == dir.root_path()) break;
        }
    }

    fs::path found;
    // Returns true to end the list walk and leaves the match in found.
    auto take = [&](const fs::path& base) {
        if (!HoldsGameData(base / "pairlink")) return false;
        found = base / "pairlink";
        return true;
    };
    std::string dataHome = where.env("XDG_DATA_HOME");
    if (dataHome.empty() && !where.env("HOME").empty()) dataHome = where.env("HOME") + "/.local/share";
    if (!dataHome.empty() && take(dataHome)) return found;
    std::string dataDirs = where.env("XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    if (EachInList(dataDirs, take)) return found;
    return "assets";
}

GameData::Where GameData::ThisProcess() {
    Where w;
    std::error_code ec;
    // On failure the path is empty, and Find then skips the places around the executable.
    w.executable = fs::read_symlink("/proc/self/exe", ec);
    w.env = [](const char* name) {
        const char* v = std::getenv(name);
        // A std::string can't be built from a null pointer, so an unset variable becomes "".
        return std::string(v ? v : "");
    };
    w.installedFromBin = PAIRLINK_DATA_FROM_BIN;
    return w;
}

fs::path GameData::Directory() {
    if (Chosen().empty()) Chosen() = Find(ThisProcess());
    return Chosen();
}

void GameData::SetDirectory(fs::path dir) { Chosen() = std::move(dir); }

}  // namespace pl

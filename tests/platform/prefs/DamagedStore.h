#pragma once
// What must hold when the store finds any bytes at its path: it opens (setting a damaged file
// aside with one log line naming both paths, the file kept byte for byte) and then works, or
// it refuses a file it cannot tell for its own and leaves that file byte for byte.
// Shared by the property test and fuzz_prefs.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backend/sqlite/SqlitePrefs.h"
#include "platform/core/Log.h"

namespace damaged_store {

// Returns "" when the store behaved, else what went wrong. Leaves dir empty.
inline std::string Check(const std::filesystem::path& dir, const std::string& bytes, bool* movedAside = nullptr) {
    namespace fs = std::filesystem;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite";
    std::ofstream(file, std::ios::binary) << bytes;
    std::string fault;
    pl::Log::Clear();
    try {
        pl::SqlitePrefs s(file);
        const auto& lines = pl::Log::Lines();
        if (lines.size() > 1) fault = "more than one log line";
        if (movedAside) *movedAside = lines.size() == 1;
        if (lines.size() == 1) {
            fs::path aside;
            for (auto& e : fs::directory_iterator(dir))
                if (e.path().filename().string().find(".corrupt-") != std::string::npos &&
                    !e.path().string().ends_with("-wal") && !e.path().string().ends_with("-shm"))
                    aside = e.path();
            std::ifstream in(aside, std::ios::binary);
            std::string kept((std::istreambuf_iterator<char>(in)), {});
            if (aside.empty() || kept != bytes) fault = "damaged file not kept as it was";
            else if (lines[0].text.find(aside.string()) == std::string::npos) fault = "log line lacks the new name";
        }
        // Whatever survived must read without trouble, and the store must take writes.
        for (const char* key : {"ClassicEasyReach", "Level1", "k", ""}) {
            (void)s.GetInt(key);
            (void)s.GetFloat(key);
            (void)s.GetString(key);
        }
        s.SetInt("probe", 42);
        if (s.GetInt("probe") != 42) fault = "write not read back";
    } catch (const pl::PrefsUnusable& e) {
        std::ifstream in(file, std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        if (kept != bytes) fault = "a refused file was changed";
        else if (std::string(e.what()).find(file.string()) == std::string::npos) fault = "refusal does not name the file";
        fs::remove_all(dir);
        return fault;
    } catch (const std::exception& e) {
        fault = std::string("threw: ") + e.what();
    }
    if (fault.empty()) {
        try {
            pl::Log::Clear();
            pl::SqlitePrefs again(file);
            if (again.GetInt("probe") != 42 || !pl::Log::Lines().empty()) fault = "not sound after reopening";
        } catch (const std::exception& e) {
            fault = std::string("reopen threw: ") + e.what();
        }
    }
    fs::remove_all(dir);
    return fault;
}

}  // namespace damaged_store

#pragma once
#include <string>
#include <string_view>

namespace pl {

// The game's configuration file (settings.json in the game's data folder): identifiers and addresses that are
// not written in code. Keys are dotted paths into the file's objects ("ads.bannerUnitId").
// The file is read on first use; a missing or damaged file, or a missing key, gives the
// fallback and one clear error line naming the file and the key.
class SettingsFile {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static double GetNumber(std::string_view key, double fallback);
    static bool Has(std::string_view key);

    // The largest settings file read; the game's own is about 2 KB.
    static constexpr unsigned long kMaxFileBytes = 1 << 20;
    // Reads a file in place of the current settings. Returns whether it was read and valid.
    static bool Load(const std::string& path);
    // Uses the given text as the settings (tests; a build that embeds its settings).
    static bool Parse(std::string_view json, std::string_view origin);
    // Where the file is read from on first use.
    static void SetPath(std::string path);
    static const std::string& path();
    // Forgets what was read; the next use reads the file again.
    static void Reset();
};

}  // namespace pl

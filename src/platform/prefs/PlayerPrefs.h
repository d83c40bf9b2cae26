#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace pl {

class PrefsStore;

// The game's preference store: a facade over the store the platform installed (memory in
// tests, SQLite on the desktop, browser storage on the web). Reads of a missing key, or of
// a key holding another kind, give the default.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Writers log and swallow a store failure; the *Checked forms rethrow it as PrefsError.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetStringChecked(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Writes made while a Group lives are committed together when it ends, so a kill never
    // leaves half of them: { PlayerPrefs::Group g; SetInt(...); SetInt(...); }. All are
    // committed (or the failure logged) before the caller goes on.
    class Group {
    public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
    };

    // Platform side: install a store (the previous one is closed). Without one, a memory store is used.
    static void Install(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();
};

}  // namespace pl

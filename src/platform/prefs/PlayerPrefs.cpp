/*
 * Routes static preference calls to one process-wide store, created on demand if none was
 * installed. Reads replace an empty optional with the caller's default. Ordinary writes and
 * deletes run inside a wrapper that logs store failures, while a Group brackets several writes
 * with the store's begin and end calls.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"

namespace pl {
namespace {
std::unique_ptr<PrefsStore>& Slot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}
// Only PrefsError stops here; any other exception still reaches the caller.
template <class F>
void Guarded(std::string_view key, F&& write) {
    try {
        write();
    } catch (const PrefsError& e) {
        Log::Error("Preference write failed for " + std::string(key) + ": " + e.what());
    }
}
}  // namespace

PrefsStore& PlayerPrefs::Store() {
    auto& s = Slot();
    if (!s) s = std::make_unique<MemoryPrefs>();
    return *s;
}

// Assigning destroys the previous store, so references taken from Store() before this dangle.
// Installing null makes the next Store() call create an empty memory store.
void PlayerPrefs::Install(std::unique_ptr<PrefsStore> store) { Slot() = std::move(store); }

int PlayerPrefs::GetInt(std::string_view key, int d) { return Store().GetInt(key).value_or(d); }
float PlayerPrefs::GetFloat(std::string_view key, float d) { return Store().GetFloat(key).value_or(d); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
    auto v = Store().GetString(key);
    return v ? *v : std::string(d);
}
void PlayerPrefs::SetInt(std::string_view key, int v) { Guarded(key, [&] { Store().SetInt(key, v); }); }
void PlayerPrefs::SetFloat(std::string_view key, float v) { Guarded(key, [&] { Store().SetFloat(key, v); }); }
void PlayerPrefs::SetString(std::string_view key, std::string_view v) {
    Guarded(key, [&] { Store().SetString(key, v); });
}
void PlayerPrefs::SetStringChecked(std::string_view key, std::string_view v) { Store().SetString(key, v); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Guarded(key, [&] { Store().DeleteKey(key); }); }
void PlayerPrefs::DeleteAll() { Guarded("every key", [&] { Store().DeleteAll(); }); }
void PlayerPrefs::Save() { Store().Flush(); }

// Both ends look the store up afresh, so Install must not run while a Group lives.
PlayerPrefs::Group::Group() { Store().BeginGroup(); }

PlayerPrefs::Group::~Group() {
    // Destructors are noexcept by default: a PrefsError leaving this one would terminate the
    // program.
    try {
        Store().EndGroup();
    } catch (const PrefsError& e) {
        Log::Error(std::string("Preference writes failed together: ") + e.what());
    }
}

}  // namespace pl

/*
 * Holds the preferences in a map in memory and mirrors every change to the page's
 * Module.pairlinkPrefs object through small JavaScript bridges. The constructor fills the map once
 * from the page's JSON; after that the getters read only the map, while setters and deletes change
 * the map first and then tell the page. Without the page object the list is empty and the writes
 * do nothing, so values last only as long as this object.
 */
#include "platform/backend/web/IdbPrefs.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace pl {
namespace {

// The entries as JSON, [[key, kind, value], ...]; kind is "i", "f" or "s".
EM_JS(char*, pl_idb_entries, (), {
    var text = Module.pairlinkPrefs ? Module.pairlinkPrefs.entriesJson() : '[]';
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(void, pl_idb_put_number, (const char* key, const char* kind, double value), {
    if (Module.pairlinkPrefs) Module.pairlinkPrefs.put(UTF8ToString(key), UTF8ToString(kind), value);
});
EM_JS(void, pl_idb_put_text, (const char* key, const char* value, int length), {
    if (Module.pairlinkPrefs) Module.pairlinkPrefs.put(UTF8ToString(key), 's', UTF8ToString(value, length));
});
EM_JS(void, pl_idb_delete, (const char* key), {
    if (Module.pairlinkPrefs) Module.pairlinkPrefs.remove(UTF8ToString(key));
});
EM_JS(void, pl_idb_clear, (), {
    if (Module.pairlinkPrefs) Module.pairlinkPrefs.clear();
});
EM_JS(int, pl_idb_pending, (), { return Module.pairlinkPrefs ? Module.pairlinkPrefs.pending() : 0; });
EM_JS(int, pl_idb_available, (), { return Module.pairlinkPrefs && Module.pairlinkPrefs.available() ? 1 : 0; });

}  // namespace

IdbPrefs::IdbPrefs() {
    char* raw = pl_idb_entries();
    // With exceptions switched off, broken JSON gives a discarded value, which is no array and so
    // ends in the error branch below.
    const nlohmann::json entries = nlohmann::json::parse(raw, nullptr, false);
    // The script allocated this buffer with _malloc, so it is freed here; the parsed entries hold
    // copies.
    std::free(raw);
    if (!entries.is_array()) {
        Log::Error("Preferences: the stored entries could not be read; starting from none");
        return;
    }
    for (const auto& e : entries) {
        if (!e.is_array() || e.size() != 3 || !e[0].is_string() || !e[1].is_string()) continue;
        const std::string key = e[0].get<std::string>(), kind = e[1].get<std::string>();
        // The kind decides the type, not the look of the number: a float 2.0 can arrive from
        // JavaScript as plain 2 and must still answer GetFloat.
        if (kind == "i" && e[2].is_number()) values_[key] = e[2].get<int>();
        else if (kind == "f" && e[2].is_number()) values_[key] = e[2].get<float>();
        else if (kind == "s" && e[2].is_string()) values_[key] = e[2].get<std::string>();
        else Log::Error("Preferences: the stored entry " + key + " has an unknown form and is left out");
    }
}

int IdbPrefs::PendingWrites() { return pl_idb_pending(); }
bool IdbPrefs::Available() { return pl_idb_available() != 0; }

std::optional<int> IdbPrefs::GetInt(std::string_view key) const {
    auto it = values_.find(key);
    // A value of another type counts as missing: after SetInt, GetFloat on the same key gives
    // nullopt although HasKey is true.
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<float> IdbPrefs::GetFloat(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return std::nullopt;
    return std::get<float>(it->second);
}

std::optional<std::string> IdbPrefs::GetString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

void IdbPrefs::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    pl_idb_put_number(std::string(key).c_str(), "i", value);
}

void IdbPrefs::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    pl_idb_put_number(std::string(key).c_str(), "f", value);
}

void IdbPrefs::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    // A string_view need not end in a zero byte, so the length goes along; the key is copied to
    // gain one.
    pl_idb_put_text(std::string(key).c_str(), value.data(), static_cast<int>(value.size()));
}

bool IdbPrefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void IdbPrefs::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // The page is told even when the map lacks the key, so an entry left out at load can still be
    // removed.
    pl_idb_delete(std::string(key).c_str());
}

void IdbPrefs::DeleteAll() {
    values_.clear();
    pl_idb_clear();
}

}  // namespace pl

/*
 * Holds one parsed JSON document for the whole process and answers lookups by dotted path. The
 * getters go through Find, which loads the file when nothing is loaded, and fall back with a
 * logged error when a value is missing or of the wrong type. Load reads the text and hands it to
 * Parse, which replaces the document whether or not the text is valid.
 */
#include "platform/services/SettingsFile.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/TextFile.h"
#include "platform/services/GameData.h"

namespace pl {
namespace {
// origin names the source of the current document in error lines, while path is where the next
// lazy load reads. Load and Parse do not change path, so after Reset the settings come from path
// again.
struct State {
    std::string path;  // empty: settings.json in the game's data folder
    std::string origin;
    nlohmann::json doc = nlohmann::json::object();
    bool loaded = false;
    std::set<std::string, std::less<>> reported;  // missing keys already logged
};
State& S() {
    static State s;
    return s;
}

void EnsureLoaded() {
    // Parse sets loaded even for bad input, so a missing or damaged file is read and reported
    // once, not at every lookup.
    if (!S().loaded) SettingsFile::Load(SettingsFile::path());
}

// The value at a dotted path, or nullptr.
const nlohmann::json* Find(std::string_view key) {
    EnsureLoaded();
    const nlohmann::json* node = &S().doc;
    // Each round takes one part off the front: "ads.bannerUnitId" looks up "ads", then
    // "bannerUnitId" inside it. The result points into the document, so it must not be kept across
    // a Load, Parse or Reset.
    while (!key.empty()) {
        size_t dot = key.find('.');
        std::string part(key.substr(0, dot));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
    }
    return node;
}

void ReportMissing(std::string_view key, std::string_view what) {
    auto& s = S();
    // One line per key until the next Parse or Reset, so a setting polled each frame does not
    // flood the log.
    if (s.reported.contains(key)) return;
    s.reported.emplace(key);
    Log::Error("Setting '" + std::string(key) + "' " + std::string(what) + " in " + s.origin);
}
}  // namespace

bool SettingsFile::Load(const std::string& path) {
    std::string why;
    const auto text = ReadTextFile(path, kMaxFileBytes, "settings file", why);
    if (!text) {
        // Installs an empty document first, so values from an earlier file do not linger and the
        // failed read is not repeated.
        Parse("{}", path);
        Log::Error("Settings file " + path +
                   (why == "cannot be read" ? " could not be read" : " " + why + "; every setting takes its fallback"));
        return false;
    }
    return Parse(*text, path);
}

bool SettingsFile::Parse(std::string_view json, std::string_view origin) {
    auto& s = S();
    s.loaded = true;
    s.origin = origin;
    s.reported.clear();
    // Parsed without exceptions: a damaged file is reported, never thrown through the frame loop.
    auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        s.doc = nlohmann::json::object();
        Log::Error("Settings file " + std::string(origin) + " is not a JSON object; every setting takes its fallback");
        return false;
    }
    s.doc = std::move(doc);
    return true;
}

std::string SettingsFile::GetString(std::string_view key, std::string_view fallback) {
    const nlohmann::json* v = Find(key);
    if (!v) { ReportMissing(key, "is missing"); return std::string(fallback); }
    if (!v->is_string()) { ReportMissing(key, "is not a text"); return std::string(fallback); }
    return v->get<std::string>();
}

double SettingsFile::GetNumber(std::string_view key, double fallback) {
    const nlohmann::json* v = Find(key);
    if (!v) { ReportMissing(key, "is missing"); return fallback; }
    if (!v->is_number()) { ReportMissing(key, "is not a number"); return fallback; }
    return v->get<double>();
}

// Unlike the getters this logs nothing, so it suits optional keys. It is also true for a value of
// any type, including null.
bool SettingsFile::Has(std::string_view key) { return Find(key) != nullptr; }

void SettingsFile::SetPath(std::string path) {
    S().path = std::move(path);
    // The old document stays until the next lookup, which then loads from the new path.
    S().loaded = false;
}

const std::string& SettingsFile::path() {
    if (S().path.empty()) S().path = (GameData::Directory() / "settings.json").string();
    return S().path;
}

void SettingsFile::Reset() {
    // path is left alone, so a location given to SetPath survives a reset.
    auto& s = S();
    s.loaded = false;
    s.doc = nlohmann::json::object();
    s.reported.clear();
}

}  // namespace pl

#pragma once
// What must hold for any text found under a key, whoever wrote it: every reader either logs
// exactly one of its refusal lines and returns nothing, or returns a value that writes back to
// the same text. The entry itself is never changed. Shared by the property test and fuzz_prefs.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "storage/Base64.h"
#include "storage/SaveLevel.h"
#include "storage/ValueStoreX.h"

namespace encoder_invariants {

inline bool Refusal(const std::string& line) {
    for (const char* ok : {"Corrupt preference file for k", "k is not a Float array", "k is not a Int32 array",
                           "k is not a Vector2 array", "k is not a Vector3 array", "k is not a Quaternion array",
                           "k is not a Color array", "k is not a boolean array", "k is not a string array"})
        if (line == ok) return true;
    return false;
}

// Runs read(), then checks the log: "" when the read behaved, else what went wrong.
template <class Read>
std::string Lines(const char* what, Read read, bool& refused) {
    pl::Log::Clear();
    read();
    const auto& lines = pl::Log::Lines();
    refused = !lines.empty();
    if (lines.size() > 1) return std::string(what) + ": more than one log line";
    if (refused && !Refusal(lines[0].text)) return std::string(what) + ": unexpected line " + lines[0].text;
    return "";
}

// A numeric reader and its writer: refused means empty; accepted means it writes back exactly.
template <class Get, class Set>
std::string Numeric(const char* what, std::string_view text, Get get, Set set) {
    bool refused = false;
    decltype(get()) value;
    std::string fault = Lines(what, [&] { value = get(); }, refused);
    if (!fault.empty()) return fault;
    if (refused) return value.empty() ? "" : std::string(what) + ": refused but not empty";
    if (!set(value) || pl::PlayerPrefs::GetString("copy") != text) return std::string(what) + ": does not write back";
    return "";
}

template <class E>
std::string CheckWith(std::string_view text) {
    std::string f;
    auto add = [&](std::string fault) {
        if (f.empty()) f = std::move(fault);
    };
    add(Numeric("ints", text, [] { return E::GetIntArray("k"); }, [](auto& v) { return E::SetIntArray("copy", v); }));
    add(Numeric("floats", text, [] { return E::GetFloatArray("k"); },
                [](auto& v) { return E::SetFloatArray("copy", v); }));
    add(Numeric("vector2s", text, [] { return E::GetVector2Array("k"); },
                [](auto& v) { return E::SetVector2Array("copy", v); }));
    add(Numeric("vector3s", text, [] { return E::GetVector3Array("k"); },
                [](auto& v) { return E::SetVector3Array("copy", v); }));
    add(Numeric("quaternions", text, [] { return E::GetQuaternionArray("k"); },
                [](auto& v) { return E::SetQuaternionArray("copy", v); }));
    add(Numeric("colours", text, [] { return E::GetColorArray("k"); },
                [](auto& v) { return E::SetColorArray("copy", v); }));

    bool refused = false;
    std::vector<bool> bools;
    add(Lines("bools", [&] { bools = E::GetBoolArray("k"); }, refused));
    if (refused && !bools.empty()) add("bools: refused but not empty");
    if (!refused) {
        // The stored bits, as many as the count says.
        auto block = Base64::Decode(text);
        if (!block || bools.size() > (block->size() - 5) * 8) add("bools: more than the stored bits");
        for (size_t i = 0; f.empty() && i < bools.size(); ++i)
            if (bools[i] != (((*block)[5 + i / 8] >> (i % 8)) & 1)) add("bools: bit " + std::to_string(i) + " differs");
        if (!E::SetBoolArray("copy", bools) || E::GetBoolArray("copy") != bools) add("bools: do not write back");
    }

    std::vector<std::string> strings;
    add(Lines("strings", [&] { strings = E::GetStringArray("k"); }, refused));
    if (refused && !strings.empty()) add("strings: refused but not empty");
    // Text after the last string is ignored, so what writes back is the front of the entry.
    if (!refused && (!E::SetStringArray("copy", strings) || !text.starts_with(pl::PlayerPrefs::GetString("copy"))))
        add("strings: do not write back");

    add(Lines("vector2", [] { E::GetVector2("k"); }, refused));
    add(Lines("vector3", [] { E::GetVector3("k", pl::Vec3(1, 1, 1)); }, refused));
    add(Lines("quaternion", [] { E::GetQuaternion("k"); }, refused));
    add(Lines("colour", [] { E::GetColor("k"); }, refused));
    pl::Log::Clear();
    E::ShowArrayType("k");
    if (pl::Log::Lines().size() > 1) add("ShowArrayType: more than one line");
    if (pl::PlayerPrefs::GetString("k") != text) add("the entry changed");
    return f;
}

// Stores text under "k" in the installed store and checks both classes against it.
inline std::string Check(std::string_view text) {
    pl::PlayerPrefs::SetString("k", text);
    std::string f = CheckWith<SaveLevel>(text);
    if (f.empty()) f = CheckWith<ValueStoreX>(text);
    return f;
}

}  // namespace encoder_invariants

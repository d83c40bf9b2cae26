/*
 * Turns "--name value" arguments into a map, then reads typed values out of it, with a message in
 * `err` for what the checks refuse. Parse has to run first, because the readers see only what it
 * stored. For an absent option the typed readers return true and leave `out` alone, so whatever
 * the caller put there beforehand is the default. The two functions at the end build on this to
 * turn mode names into level sets.
 */
#include "tools/sim/SimOptions.h"

#include <charconv>
#include <type_traits>

#include "platform/core/Compat.h"
#include "scenes/LevelFile.h"

namespace pairlink::sim {

bool SimOptions::Parse(const std::vector<std::string>& args, std::initializer_list<const char*> known,
                       std::ostream& err) {
    // Stepping by two keeps i on a name. Values are not compared with `known`, so "--mode --seed"
    // stores "--seed" as the mode.
    for (size_t i = 0; i < args.size(); i += 2) {
        bool ok = false;
        for (const char* k : known) ok = ok || args[i] == k;
        if (!ok) {
            err << "pairlink-sim: unknown option '" << args[i] << "'\n";
            return false;
        }
        if (i + 1 >= args.size()) {
            err << "pairlink-sim: " << args[i] << " needs a value\n";
            return false;
        }
        // emplace keeps the first value and reports false when the name is already there.
        if (!values_.emplace(args[i], args[i + 1]).second) {
            err << "pairlink-sim: " << args[i] << " is given twice\n";
            return false;
        }
    }
    return true;
}

std::string SimOptions::Get(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second;
}

namespace {
// The whole text as one number, nothing before or after it.
template <class T>
bool FromText(const std::string& text, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        if (!pl::compat::ParseDouble(text, d)) return false;
        value = static_cast<T>(d);
        return true;
    } else {
        // from_chars stops at the first character it can't use and still reports success, so "12x"
        // is caught only by comparing ptr with the end. It skips no leading spaces and takes no
        // plus sign.
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}
}  // namespace

bool SimOptions::Int(const std::string& name, int lo, int hi, int& out, std::ostream& err) const {
    if (!Has(name)) return true;
    int v = 0;
    // Parsing into a local keeps `out` unchanged when the number is refused.
    if (!FromText(Get(name), v) || v < lo || v > hi) {
        err << "pairlink-sim: " << name << " '" << Get(name) << "' is not a whole number from " << lo << " to " << hi
            << "\n";
        return false;
    }
    out = v;
    return true;
}

bool SimOptions::Seed(uint64_t& out, std::ostream& err) const {
    if (!Has("--seed")) return true;
    if (!FromText(Get("--seed"), out)) {
        err << "pairlink-sim: --seed '" << Get("--seed") << "' is not a whole number\n";
        return false;
    }
    return true;
}

bool SimOptions::Pace(float& out, std::ostream& err) const {
    if (!Has("--pace")) return true;
    float v = 0;
    // The range test is negated as a whole so that NaN, for which both comparisons are false, is
    // refused too.
    if (!FromText(Get("--pace"), v) || !(v > 0 && v <= 60)) {
        err << "pairlink-sim: --pace '" << Get("--pace") << "' is not a number of seconds above 0 and up to 60\n";
        return false;
    }
    out = v;
    return true;
}

// The pointers put in `modes` point into `levels`, so the caller must keep `levels` alive and
// unchanged while using them.
bool LevelsToRun(const SimOptions& opts, LevelLoad& levels, std::vector<const ModeLevels*>& modes, std::ostream& err) {
    levels = LevelFile::LoadAll();
    if (!levels.ok()) {
        err << levels.ErrorText();
        return false;
    }
    // Read only when --mode is given, and by then ModeOption has set it.
    KuvoGame::GameMode only{};
    if (opts.Has("--mode") && !ModeOption(opts.Get("--mode"), levels.levels, only, err)) return false;
    for (const ModeLevels& m : levels.levels.modes)
        if (!opts.Has("--mode") || m.mode == only) modes.push_back(&m);
    return true;
}

const ModeLevels* ModeOption(const std::string& name, const LevelSet& levels, KuvoGame::GameMode& mode,
                             std::ostream& err) {
    const LevelFile::Container* c = LevelFile::ContainerOf(name);
    if (!c) {
        err << "pairlink-sim: no mode '" << name << "'";
        if (name == "Gravity") err << " with levels of its own (choosing Gravity plays ClassicEasy)";
        err << "; the modes are ";
        // Comparing addresses finds the last entry, which gets no comma; this works only because
        // `each` is a reference.
        for (auto& each : LevelFile::Containers()) err << each.modeName << (&each == &LevelFile::Containers().back() ? "" : ", ");
        err << "\n";
        return nullptr;
    }
    mode = c->mode;
    return levels.ForMode(c->mode);
}

}  // namespace pairlink::sim

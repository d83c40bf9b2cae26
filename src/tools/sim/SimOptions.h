#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameMode.h"

namespace pairlink {
struct LevelLoad;
struct LevelSet;
struct ModeLevels;
}  // namespace pairlink

namespace pairlink::sim {

inline constexpr int kBadInput = 2;

// The "--name value" options of the bot's commands, each named at most once.
class SimOptions {
public:
    // False (with a message) on an option outside `known`, a repeated one or one without a value.
    bool Parse(const std::vector<std::string>& args, std::initializer_list<const char*> known, std::ostream& err);
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    std::string Get(const std::string& name) const;
    // The whole number of an option in lo..hi; `out` keeps its value when the option is absent.
    bool Int(const std::string& name, int lo, int hi, int& out, std::ostream& err) const;
    bool Seed(uint64_t& out, std::ostream& err) const;   // --seed
    bool Pace(float& out, std::ostream& err) const;      // --pace, seconds > 0

private:
    std::map<std::string, std::string> values_;
};

// The designed levels and the modes a command runs over (all, or the one of --mode); false
// with the level files' mistakes or a bad mode name in `err`.
bool LevelsToRun(const SimOptions& opts, LevelLoad& levels, std::vector<const ModeLevels*>& modes, std::ostream& err);

// The container of a GameMode name given on the command line, or nullptr with a message.
const ModeLevels* ModeOption(const std::string& name, const LevelSet& levels, KuvoGame::GameMode& mode,
                             std::ostream& err);

}  // namespace pairlink::sim

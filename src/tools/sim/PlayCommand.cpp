// The bot's command: plays one designed level and reports how it went.

#include "scenes/LevelFile.h"
#include "tools/sim/PlayBot.h"
#include "tools/sim/PlayCommands.h"
#include "tools/sim/SimOptions.h"

namespace pairlink::sim {

// Checks run from cheap to costly and each stops at its own message, so the bot only starts on a
// level that exists.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr const char* kUsage = "usage: pairlink-sim play --mode NAME --level N [--seed S] [--pace SECONDS]\n";
    SimOptions opts;
    if (!opts.Parse(args, {"--mode", "--level", "--seed", "--pace"}, err)) {
        err << kUsage;
        return kBadInput;
    }
    if (!opts.Has("--mode") || !opts.Has("--level")) {
        err << kUsage;
        return kBadInput;
    }
    LevelLoad levels = LevelFile::LoadAll();
    if (!levels.ok()) {
        err << levels.ErrorText();
        return kBadInput;
    }
    PlayOptions play;
    // The chain stops at the first bad value. An absent --seed or --pace leaves the PlayOptions
    // default in place, 1 and 2 seconds.
    const ModeLevels* mode = ModeOption(opts.Get("--mode"), levels.levels, play.mode, err);
    if (!mode || !opts.Int("--level", 1, 100000, play.level, err) || !opts.Seed(play.seed, err) ||
        !opts.Pace(play.pace, err))
        return kBadInput;
    // The bound of 100000 above is only a coarse limit; the mode's own count decides here, so
    // level 41 of a 40-level mode is refused.
    if (play.level > static_cast<int>(mode->Levels.size())) {
        err << "pairlink-sim: " << opts.Get("--mode") << " has levels 1 to " << mode->Levels.size() << ", not "
            << play.level << "\n";
        return kBadInput;
    }
    PlayResult result = PlayBot::Play(play);
    out << result.Json() << "\n";
    // A lost level is a valid answer and exits with 0, like a won one.
    return result.ending == "stuck" ? 1 : 0;
}

}  // namespace pairlink::sim

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace pl {

// One timed step of a script: "at 2.0 tap PlayButton", "at 3.5 tapcell 2 5",
// "at 3.6 tapworld 1.5 -2", "at 4 key Space", "at 5 screenshot out/home.png", "at 5.5 size 2340 1080"
// (the window takes that size, as a phone turned on its side), "at 6 quit".
struct ScriptAction {
    enum class Kind { Tap, TapCell, TapWorld, Key, Screenshot, Resize, Quit };
    double at = 0;  // seconds of script time (frames times the fixed frame time)
    Kind kind = Kind::Quit;
    std::string name;  // Tap: object name; Screenshot: file path
    int row = 0, column = 0;  // Resize: width and height in pixels
    Vec2 world;
    Key key = Key::None;
    int line = 0;
};

// A parsed script, its actions in time order (ties keep their order in the file).
struct Script {
    std::vector<ScriptAction> actions;

    // Blank lines and lines starting with # are skipped. Nullopt with "line N: ..." in error
    // for anything else that is not an action.
    static std::optional<Script> Parse(std::string_view text, std::string* error = nullptr);
    // Also refuses a path that is not a plain file of sane size, and screenshots whose
    // folder does not exist.
    static std::optional<Script> Load(const std::string& path, std::string* error = nullptr);
    // "Space", "Left", "H"... as written in scripts; Key::None when unknown.
    static Key KeyNamed(std::string_view name);

    // A finite decimal number and nothing after it: "0.5", "-2", "1e3"; not "nan", "inf"
    // or "0.5abc". Script times and the command line's frame time read numbers this way.
    static bool ReadNumber(std::string_view text, double& out);
    // The latest step a script may set: a day of script time.
    static constexpr double kMaxSeconds = 24 * 3600;
    // The frame times a scripted run may step: from a millisecond to one second.
    static constexpr double kMinFrameTime = 0.001, kMaxFrameTime = 1;
    // The largest script file read.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
};

}  // namespace pl

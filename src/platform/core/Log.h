#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// The diagnostic log: information and error lines. Tests read the lines back.
class Log {
public:
    enum class Level { Info, Error };
    struct Line { Level level; std::string text; };

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Lines written since the engine started (or since Clear).
    static const std::vector<Line>& Lines();
    static bool Contains(std::string_view text);  // any line equal to text
    static int Count(std::string_view text);      // lines equal to text
    static void Clear();
    // Echo lines to stderr as they are written (the tools, and the game with --verbose).
    static void SetEcho(bool on);
    // A line as it may reach a terminal or a file: control characters (which could move
    // the cursor or clear the screen) written out as \n, \t, \x1b and so on.
    static std::string Escaped(std::string_view text);
    // Also hands each line to sink as it is written (the game's log file); none: no sink.
    using Sink = std::function<void(Level, std::string_view)>;
    static void SetSink(Sink sink);
};

}  // namespace pl

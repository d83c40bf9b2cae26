#pragma once
#include <filesystem>
#include <string>

namespace pairlink {

// Where the game's diagnostic lines go. A player's terminal stays quiet: every line goes to
// $XDG_STATE_HOME/pairlink/pairlink.log (~/.local/state when unset), written afresh each
// start (the one before is kept as pairlink.previous.log), and only the first error line
// reaches the terminal, once, with the log's path.
// With verbose every line is also shown on the terminal as it is written.
class LogFile {
public:
    // The log's path for this environment.
    static std::filesystem::path DefaultPath();
    // Sends the log to `path`; returns false (and shows every error on the terminal instead)
    // when the file cannot be written.
    static bool Open(const std::filesystem::path& path, bool verbose);
    static const std::filesystem::path& path();
};

}  // namespace pairlink

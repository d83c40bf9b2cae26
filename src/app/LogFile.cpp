#include "app/LogFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/core/Log.h"

namespace pairlink {
namespace fs = std::filesystem;
namespace {

fs::path& OpenPath() {
    static fs::path path;
    return path;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

fs::path LogFile::DefaultPath() {
    fs::path state = Env("XDG_STATE_HOME");
    // The XDG rules ignore a relative path here.
    if (state.empty() || state.is_relative()) {
        if (const std::string home = Env("HOME"); !home.empty()) state = fs::path(home) / ".local/state";
        else state = fs::temp_directory_path();
    }
    return state / "pairlink" / "pairlink.log";
}

bool LogFile::Open(const fs::path& path, bool verbose) {
    pl::Log::SetEcho(verbose);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // The start before this one keeps its log beside it, for when that one went wrong.
    fs::rename(path, fs::path(path).replace_extension(".previous.log"), ec);
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "w"), [](std::FILE* f) {
        if (f) std::fclose(f);
    });
    if (!file) {
        std::fprintf(stderr, "pairlink: the log file %s cannot be written; errors are shown here\n", path.c_str());
        pl::Log::SetSink([verbose](pl::Log::Level level, std::string_view text) {
            if (!verbose && level == pl::Log::Level::Error)
                std::fprintf(stderr, "pairlink: %.*s\n", static_cast<int>(text.size()), text.data());
        });
        return false;
    }
    OpenPath() = path;
    bool told = verbose;  // with --verbose the terminal already shows every line
    pl::Log::SetSink([file, told, shown = path.string()](pl::Log::Level level, std::string_view text) mutable {
        const bool error = level == pl::Log::Level::Error;
        std::fprintf(file.get(), "%s %.*s\n", error ? "[error]" : "[info]", static_cast<int>(text.size()), text.data());
        // Written through at once: the log must hold the last line even after a crash.
        std::fflush(file.get());
        if (error && !told) {
            told = true;
            std::fprintf(stderr, "pairlink: %.*s (the game's log: %s)\n", static_cast<int>(text.size()), text.data(),
                         shown.c_str());
        }
    });
    return true;
}

const fs::path& LogFile::path() { return OpenPath(); }

}  // namespace pairlink

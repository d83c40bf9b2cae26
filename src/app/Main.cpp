// pairlink: the game in a window. `pairlink --help` lists the options.
// With --script the game plays the script's timed taps, keys and screenshots frame by
// frame at a fixed frame time and exits with 0 when every step acted. --safe-area (or the
// variable PAIRLINK_SAFE_AREA) gives the insets in pixels from the left, top, right and
// bottom edges that a phone's notch and corners would take, so controls keep clear of them.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameSetup.h"
#include "app/LogFile.h"
#include "platform/backend/desktop/DesktopRunner.h"
#include "platform/backend/desktop/GlfwWindow.h"
#include "platform/backend/shared/Script.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/services/GameData.h"
#include "scenes/LevelFile.h"

namespace {

// The defaults stand for options that were not given. A width of 0 means no size was asked for;
// seed and safeArea are optional because 0 and all-zero insets are valid values of their own.
struct Args {
    std::string script;
    float fixedDelta = 1.f / 30;
    int width = 0, height = 0;
    bool audio = true;
    bool verbose = false;
    std::optional<uint64_t> seed;
    std::optional<pl::Screen::Insets> safeArea;
};

constexpr const char* kUsage =
    "usage: pairlink [--size WxH] [--safe-area L,T,R,B] [--no-audio] [--seed N] [--script FILE [--fixed-dt SECONDS]] [--verbose]\n";

// Returns the exit code 2, so a caller can report and set its code in one step. A null why leaves
// out the first line.
int Usage(const char* why) {
    if (why) std::fprintf(stderr, "pairlink: %s\n", why);
    std::fputs(kUsage, stderr);
    std::fputs("Try 'pairlink --help' for more.\n", stderr);
    return 2;
}

// Prints to stdout and returns 0, since help that was asked for is a result; Usage prints to
// stderr.
int Help() {
    std::printf("pairlink %s: a pair-matching link puzzle. Tap two tiles with the same picture;\n"
                "they leave the board when a path of at most three straight lines joins them.\n\n",
                PAIRLINK_VERSION);
    std::fputs(kUsage, stdout);
    std::fputs(
        "\n"
        "  --size WxH          window size in pixels, at least 320x180; taller than wide\n"
        "                      is a phone held upright\n"
        "  --safe-area L,T,R,B pixels a notch, corners and home bar take at each edge\n"
        "                      (also PAIRLINK_SAFE_AREA); controls keep clear of them\n"
        "  --no-audio          play without sound\n"
        "  --seed N            deal the same boards on every run (a whole number)\n"
        "  --script FILE       play the timed steps in FILE in the window, then exit:\n"
        "                      0 when every step acted, 1 when one could not\n"
        "  --fixed-dt SECONDS  frame time of a scripted run (default 0.0333)\n"
        "  --verbose           show the game's log on the terminal as well\n"
        "  --version           print the version and exit\n"
        "  --help              print this help and exit\n"
        "\n"
        "Each line of a script is 'at SECONDS STEP'; blank lines and lines starting with # are skipped:\n"
        "  tap NAME            tap the active object NAME (PlayButton, ClassicButton, HintButton...)\n"
        "  tapcell ROW COLUMN  tap a board cell: row, then column, counted from 0 at the top left\n"
        "  tapworld X Y        tap a point in world units (y grows upwards)\n"
        "  key KEY             press Left, Right, Up, Down, Enter, Space, Escape, Tab, H, S or P\n"
        "  screenshot FILE     write the window to FILE as PNG\n"
        "  size W H            give the window a new size, as when the phone is turned\n"
        "  quit                close the game\n"
        "\n"
        "Progress is kept in $XDG_DATA_HOME/pairlink/prefs.sqlite (PAIRLINK_PREFS names another file);\n"
        "the log is written to $XDG_STATE_HOME/pairlink/pairlink.log (~/.local/state when unset).\n",
        stdout);
    return 0;
}

// Splits at the first x: for 1280x720 that is index 4, so w is read from the first four characters
// and h from the rest. The arguments may already be changed when it returns false, so callers must
// drop them then.
bool ParseSize(std::string_view s, int& w, int& h) {
    const size_t x = s.find('x');
    if (x == std::string_view::npos) return false;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    // The height has to end where the text ends, so 1280x720p is refused. The minimum sizes also
    // rule out zero and negative numbers.
    return a.ec == std::errc() && b.ec == std::errc() && b.ptr == s.data() + s.size() && w >= 320 && h >= 180;
}

// "L,T,R,B": four whole numbers of pixels, none negative.
std::optional<pl::Screen::Insets> ParseInsets(std::string_view s) {
    // Each turn reads the number before the next comma and cuts both off. For 0,44,0,34 the text
    // left is 44,0,34 after the first turn and the result is left 0, top 44, right 0, bottom 34.
    float v[4] = {};
    for (int k = 0; k < 4; ++k) {
        // The fourth number has no comma after it and takes all the remaining text, so a fifth
        // number makes the check below fail.
        const size_t comma = k < 3 ? s.find(',') : s.size();
        if (comma == std::string_view::npos) return std::nullopt;
        int n = 0;
        auto r = std::from_chars(s.data(), s.data() + comma, n);
        // The number must fill its whole field: 1.5 stops at the point and is refused, and an
        // empty field is an error of from_chars.
        if (r.ec != std::errc() || r.ptr != s.data() + comma || n < 0) return std::nullopt;
        v[k] = static_cast<float>(n);
        s.remove_prefix(k < 3 ? comma + 1 : comma);
    }
    return pl::Screen::Insets{v[0], v[1], v[2], v[3]};
}

// An empty result tells main to stop and return exitCode, which is 0 after help or version and 2
// after a mistake. Arguments are taken from left to right, so the first mistake or --help ends the
// parsing, and a repeated option keeps its last value.
std::optional<Args> Parse(int argc, char** argv, int& exitCode) {
    Args args;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // An option that needs a value but comes last matches no branch and is reported as an
        // unknown argument.
        const bool hasValue = i + 1 < argc;
        if (a == "--script" && hasValue) args.script = argv[++i];
        else if (a == "--fixed-dt" && hasValue) {
            double seconds = 0;
            // The limits come from pl::Script while the message spells them out, so both have to
            // change together.
            if (!pl::Script::ReadNumber(argv[++i], seconds) || seconds < pl::Script::kMinFrameTime ||
                seconds > pl::Script::kMaxFrameTime) {
                exitCode = Usage("--fixed-dt takes a frame time in seconds, from 0.001 to 1");
                return std::nullopt;
            }
            args.fixedDelta = static_cast<float>(seconds);
        } else if (a == "--size" && hasValue) {
            if (!ParseSize(argv[++i], args.width, args.height)) {
                exitCode = Usage("--size takes WIDTHxHEIGHT, at least 320x180");
                return std::nullopt;
            }
        } else if (a == "--safe-area" && hasValue) {
            args.safeArea = ParseInsets(argv[++i]);
            if (!args.safeArea) {
                exitCode = Usage("--safe-area takes LEFT,TOP,RIGHT,BOTTOM in pixels");
                return std::nullopt;
            }
        } else if (a == "--seed" && hasValue) {
            std::string_view v = argv[++i];
            uint64_t seed = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
            // Text after the digits is refused by the pointer check; a minus sign or a number
            // beyond 64 bits is refused by the error code.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
                exitCode = Usage("--seed takes a whole number");
                return std::nullopt;
            }
            args.seed = seed;
        } else if (a == "--no-audio") args.audio = false;
        else if (a == "--verbose" || a == "-v") args.verbose = true;
        else if (a == "--help" || a == "-h") {
            exitCode = Help();
            return std::nullopt;
        } else if (a == "--version") {
            std::printf("pairlink %s\n", PAIRLINK_VERSION);
            exitCode = 0;
            return std::nullopt;
        } else {
            exitCode = Usage(("unknown argument " + std::string(a)).c_str());
            return std::nullopt;
        }
    }
    // The option wins over the variable, which is not even parsed when --safe-area was given, so a
    // malformed one does no harm then.
    if (const char* env = std::getenv("PAIRLINK_SAFE_AREA"); env && !args.safeArea) {
        args.safeArea = ParseInsets(env);
        if (!args.safeArea) {
            exitCode = Usage("PAIRLINK_SAFE_AREA takes LEFT,TOP,RIGHT,BOTTOM in pixels");
            return std::nullopt;
        }
    }
    return args;
}

}  // namespace

// Arguments, script, level files and display are checked before the log is opened, so a start that
// fails there reports on the terminal and leaves the last run's log in place. Exit code 2 means
// bad input, 1 that no display or window could be had.
int main(int argc, char** argv) {
    int exitCode = 0;
    auto args = Parse(argc, argv, exitCode);
    if (!args) return exitCode;

    std::optional<pl::Script> script;
    if (!args->script.empty()) {
        std::string error;
        script = pl::Script::Load(args->script, &error);
        if (!script) {
            std::fprintf(stderr, "pairlink: script %s\n", error.c_str());
            return 2;
        }
    }
    // A level file with a mistake stops the game here, with every mistake named, rather
    // than opening on a mode that cannot be played.
    if (auto levels = pairlink::LevelFile::LoadAll(); !levels.ok()) {
        std::fprintf(stderr, "pairlink: the level files have mistakes:\n%s\n", levels.ErrorText().c_str());
        return 2;
    }
    std::string why;
    if (!pl::GlfwWindow::DisplayAvailable(&why)) {
        std::fprintf(stderr,
                     "pairlink: no display to open a window on (%s); xvfb-run -a pairlink plays it on a "
                     "virtual screen (with --script FILE to take screenshots)\n",
                     why.c_str());
        return 1;
    }

    // The result can be ignored: when the file cannot be written, Open has already sent errors to
    // the terminal and the game goes on. It comes before the installs so that their log lines are
    // kept.
    pairlink::LogFile::Open(pairlink::LogFile::DefaultPath(), args->verbose);
    // OpenAL Soft reports to the terminal while playing, too; a level the player set wins.
    // Set before any thread starts: the environment is not safe to change beside them.
    if (!args->verbose) ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    pl::Log::Info("pairlink " + std::string(PAIRLINK_VERSION) + ", game data from " + pl::GameData::Directory().string());
    pairlink::InstallPrefs();
    pairlink::InstallBrowserOpener();
    pairlink::InstallClipProvider(args->audio);
    // Needs the provider installed just above, which makes the clips. Without audio the clips stay
    // silent and there is nothing to prepare.
    if (args->audio) pairlink::PrewarmClips();
    // Can be installed before any scene exists, because the board is looked up at each call and a
    // missing one gives no position.
    pairlink::InstallCellLocator();
    if (args->safeArea) pl::Screen::SetSafeArea(*args->safeArea);
    // Has to come before the first scene loads, so that scenes draw from the chosen seed.
    if (args->seed) pl::Random::Seed(*args->seed);
    else pl::Random::SeedFromEntropy();

    pl::DesktopRunner::Options options;
    options.window.width = args->width;
    options.window.height = args->height;
    options.window.appId = "org.pairlink.Pairlink";  // the menu entry's name (packaging/)
    // Testing the width is enough, as ParseSize accepts no width below 320. A size given with
    // --size therefore also holds for a scripted run.
    if (script && options.window.width == 0) {
        // Scripted runs look the same wherever they run.
        options.window.width = 1280;
        options.window.height = 720;
    }
    options.audio = args->audio;
    options.quietAudio = !args->verbose;
    pl::DesktopRunner runner(options);
    // Ctrl+C or a polite kill closes the window as its close button would.
    std::signal(SIGINT, [](int) { pl::DesktopRunner::RequestStop(); });
    // A signal handler is a plain function pointer, so the lambda can capture nothing and reaches
    // the runner through a static call.
    std::signal(SIGTERM, [](int) { pl::DesktopRunner::RequestStop(); });
    if (!runner.ok()) {
        // The log path is empty when Open failed; errors then went to the terminal, hence the
        // other wording.
        std::fprintf(stderr, "pairlink: the window or its OpenGL ES 2 context could not be created; see %s\n",
                     pairlink::LogFile::path().empty() ? "the lines above" : pairlink::LogFile::path().c_str());
        return 1;
    }
    // A missing sound device does not stop the game, and with --no-audio it is not mentioned.
    if (args->audio && !runner.audioOk()) std::fputs("pairlink: no sound device; playing without sound\n", stderr);
    pairlink::RegisterGameScenes(runner.engine());
    // Scenes are loaded by their place in the registration order, so they must be registered
    // first.
    runner.engine().LoadScene(0);
    // The fixed frame time reaches only a scripted run; without a script --fixed-dt is accepted
    // but changes nothing.
    return script ? runner.RunScript(*script, args->fixedDelta) : runner.Run();
}

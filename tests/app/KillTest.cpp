// The real game, killed with SIGKILL at random moments while a script plays its first
// level, then started again: the level it continues must be the one last written to the
// store, never older than the last link it wrote before the kill, and never damaged; a kill
// after a win keeps the win. PAIRLINK_KILL_RUNS sets the number of kills (3 unless set).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "game/SavedLevel.h"
#include "platform/backend/sqlite/SqlitePrefs.h"

namespace pairlink {
namespace {

namespace fs = std::filesystem;
const std::string kMode = "Classic Easy";

// A script that enters Classic Easy and taps pairs of cells of the first level's 6 x 4
// board: pairs in one row or column first, each sweep in a new order, three sweeps.
std::string PlayScript(uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) cells.push_back({r, c});
    std::ostringstream s;
    s << "at 0.3 tap ClassicButton\nat 0.6 tap ClassicEasyButton\nat 3.5 tap PlayButton\n";
    double t = 4;
    for (int sweep = 0; sweep < 3; ++sweep) {
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> near, far;
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t j = i + 1; j < cells.size(); ++j)
                (cells[i].first == cells[j].first || cells[i].second == cells[j].second ? near : far).push_back({cells[i], cells[j]});
        std::shuffle(near.begin(), near.end(), rng);
        std::shuffle(far.begin(), far.end(), rng);
        near.insert(near.end(), far.begin(), far.end());
        for (const auto& [a, b] : near) {
            s << "at " << t << " tapcell " << a.first << " " << a.second << "\n";
            t += 1.0 / 30;
            s << "at " << t << " tapcell " << b.first << " " << b.second << "\n";
            t += 1.0 / 30;
        }
    }
    s << "at " << t + 1 << " quit\n";
    return s.str();
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the game and kills it with SIGKILL after the given wall time (it may end first).
// Returns what it printed.
std::string RunAndKill(const std::vector<std::string>& argv, const fs::path& prefs, const fs::path& log, double seconds) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("PAIRLINK_PREFS", prefs.c_str(), 1);
        setenv("XDG_STATE_HOME", prefs.parent_path().c_str(), 1);  // the game's own log file
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return Slurp(log);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return Slurp(log);
}

// The last "Level kept: T tiles, score S" and "Win kept: level L, score S" lines, with the
// place in the output where each stands (npos when absent).
struct Written {
    size_t keptAt = std::string::npos, winAt = std::string::npos;
    int tiles = 0, score = 0, wonLevel = 0;
};
Written LastWritten(const std::string& out) {
    Written w;
    for (size_t at = out.find("Level kept: "); at != std::string::npos; at = out.find("Level kept: ", at + 1)) {
        w.keptAt = at;
        std::sscanf(out.c_str() + at, "Level kept: %d tiles, score %d", &w.tiles, &w.score);
    }
    for (size_t at = out.find("Win kept: "); at != std::string::npos; at = out.find("Win kept: ", at + 1)) {
        w.winAt = at;
        std::sscanf(out.c_str() + at, "Win kept: level %d", &w.wonLevel);
    }
    return w;
}

int TilesLeft(const SavedLevelState& s) {
    return static_cast<int>(std::count_if(s.tiles.begin(), s.tiles.end(), [](const SavedTile& t) { return t.onBoard; }));
}

struct Store {
    std::optional<std::string> entry;
    int reach = 1;
};
Store ReadStore(const fs::path& prefs) {
    pl::SqlitePrefs db(prefs);
    return {db.GetString(SavedLevel::Key(kMode)), db.GetInt(kMode + "Reach").value_or(1)};
}

TEST(KilledGame, ContinuesTheLastWrittenLevelAndKeepsWins) {
    const int runs = std::getenv("PAIRLINK_KILL_RUNS") ? std::atoi(std::getenv("PAIRLINK_KILL_RUNS")) : 3;
    const fs::path dir = fs::path(PAIRLINK_TEST_OUTPUT_DIR) / ("kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path prefs = dir / "prefs.sqlite", play = dir / "play.txt", check = dir / "check.txt";
    std::ofstream(check) << "at 0.3 tap ClassicButton\nat 0.6 tap ClassicEasyButton\nat 2.5 quit\n";
    // PAIRLINK_KILL_GAME runs another copy of the game (a long trial on a fixed build).
    const char* binary = std::getenv("PAIRLINK_KILL_GAME");
    const std::vector<std::string> game = {binary && *binary ? binary : PAIRLINK_GAME_BINARY, "--no-audio", "--verbose",
                                           "--size", "480x270", "--fixed-dt", "0.0333"};
    // PAIRLINK_KILL_SEED gives another series of kill moments (trials side by side).
    const char* seedText = std::getenv("PAIRLINK_KILL_SEED");
    std::mt19937 rng(seedText ? static_cast<uint32_t>(std::atol(seedText)) : 20261223u);
    int duringPlay = 0, onWin = 0, beforePlay = 0, continued = 0;
    std::optional<std::string> before;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run + 1));
        std::ofstream(play) << PlayScript(static_cast<uint32_t>(rng()));
        std::vector<std::string> argv = game;
        argv.insert(argv.end(), {"--seed", std::to_string(run + 1), "--script", play.string()});
        const double at = std::uniform_real_distribution<double>(0.5, 26)(rng);
        const std::string out = RunAndKill(argv, prefs, dir / "killed.log", at);
        const Written w = LastWritten(out);
        const Store store = ReadStore(prefs);

        // Never damaged: whatever the kill left decodes whole.
        std::optional<SavedLevelState> kept;
        if (store.entry) {
            std::string why;
            kept = SavedLevel::Decode(*store.entry, why);
            ASSERT_TRUE(kept) << "damaged entry (" << why << "):\n" << *store.entry;
        }
        const bool won = w.winAt != std::string::npos && (w.keptAt == std::string::npos || w.winAt > w.keptAt);
        if (won) {
            ++onWin;
            EXPECT_EQ(store.reach, w.wonLevel + 1) << "the win is kept";
            EXPECT_TRUE(!kept || kept->won);
        } else if (w.keptAt != std::string::npos) {
            ++duringPlay;
            ASSERT_TRUE(kept) << "a level was written, but nothing is kept";
            EXPECT_LE(TilesLeft(*kept), w.tiles) << "the kept level is older than the last link written";
            if (TilesLeft(*kept) == w.tiles) {
                EXPECT_GE(kept->score, w.score);
            }
        } else {
            ++beforePlay;
            EXPECT_EQ(store.entry, before) << "killed before play: the kept level stays as it was";
        }

        // The next start continues exactly what the store holds.
        const test::ChildResult restarted = [&] {
            std::vector<std::string> a = game;
            a.insert(a.end(), {"--script", check.string()});
            return test::RunChild(a, {{"PAIRLINK_PREFS", prefs.string()}, {"XDG_STATE_HOME", dir.string()}});
        }();
        EXPECT_EQ(restarted.output.find("set aside"), std::string::npos) << restarted.output;
        if (kept && !kept->won) {
            ++continued;
            const std::string line = "Continuing " + kMode + " level " + std::to_string(kept->level) + ": " +
                                     std::to_string(TilesLeft(*kept)) + " tiles, score " + std::to_string(kept->score);
            EXPECT_NE(restarted.output.find(line), std::string::npos) << "expected '" << line << "' in\n" << restarted.output;
        }
        const Store after = ReadStore(prefs);
        if (kept && kept->won) {
            EXPECT_EQ(after.reach, kept->level + 1) << "a win cut short is written at the start";
        }
        before = after.entry;
        // Keep playing the first level: a won mode goes back to it (the test's own reset).
        // A tap of the script can press next on the success panel and start level 2; its
        // kept level goes with the reset, as the game would set it aside otherwise.
        if (after.reach != 1) {
            pl::SqlitePrefs db(prefs);
            db.SetInt(kMode + "Reach", 1);
            db.DeleteKey(SavedLevel::Key(kMode));
            before.reset();
        }
    }
    std::printf("kills: %d, during play %d, after a win %d, before play %d; %d restarts continued a kept level\n", runs,
                duringPlay, onWin, beforePlay, continued);
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace pairlink

// The store under SIGKILL: a separate process writes progress rounds and is killed at random
// moments (while starting, opening the file, or in the middle of a round). After every kill the
// store must open cleanly and hold, for every key, the value of the last reported round or of
// the round in progress; every encoded entry must decode.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "KillerRounds.h"
#include "TestDir.h"
#include "platform/backend/sqlite/SqlitePrefs.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "storage/SaveLevel.h"
#include "storage/ValueStoreX.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Killer {
    pid_t pid = -1;
    int out = -1;  // the killer's stdout: "open", then one line per finished round
};

Killer Spawn(const fs::path& store, const fs::path& progress, int firstRound) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    std::string round = std::to_string(firstRound);
    std::string s = store.string(), p = progress.string();
    char* argv[] = {const_cast<char*>(PREFS_KILLER), s.data(), p.data(), round.data(), nullptr};
    Killer k;
    if (posix_spawn(&k.pid, PREFS_KILLER, &actions, nullptr, argv, environ) != 0) k.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    k.out = fds[0];
    return k;
}

// Blocks until the killer has written n lines; false if it ended first.
bool WaitForLines(int fd, int n) {
    char c;
    while (n > 0) {
        if (read(fd, &c, 1) != 1) return false;
        if (c == '\n') --n;
    }
    return true;
}

// The last round the killer reported as finished; 0 when none.
int LastReported(const fs::path& progress) {
    std::ifstream in(progress);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    size_t end = text.rfind('\n');
    if (end == std::string::npos) return 0;
    size_t start = text.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return std::stoi(text.substr(start, end - start));
}

TEST(PrefsUnderKill, EveryKillLeavesTheLastOrTheCurrentRound) {
    const fs::path dir = FreshTestDir("pl_kill_");
    const fs::path store = dir / "prefs.sqlite", progress = dir / "progress.txt";
    const auto keys = killer::IntKeys();
    const std::vector<std::string> encoded{"LevelStars", "CameraPos", "Unlocked", "LevelNames"};
    std::vector<std::string> all = keys;
    all.insert(all.end(), encoded.begin(), encoded.end());

    // Does the entry under key hold what round r wrote (nothing for r = 0)?
    auto holds = [&](size_t i, int r) {
        const std::string& key = all[i];
        if (r == 0) return !pl::PlayerPrefs::HasKey(key);
        if (i < keys.size()) return pl::PlayerPrefs::GetInt(key, -1) == killer::IntValue(i, r);
        if (key == "LevelStars") return SaveLevel::GetIntArray(key) == killer::Stars(r);
        if (key == "CameraPos") return SaveLevel::GetVector3(key) == killer::Camera(r);
        if (key == "Unlocked") return ValueStoreX::GetBoolArray(key) == killer::Unlocked(r);
        return ValueStoreX::GetStringArray(key) == killer::Names(r);
    };

    std::mt19937 rng(20261223);
    std::vector<int> held(all.size(), 0);  // the round each entry was found holding
    const int kills = 200;
    int firstRound = 1, lost = 0, corrupt = 0, killedWhileStarting = 0;
    long roundsDone = 0;
    Clock::duration alive{};
    for (int kill = 0; kill < kills; ++kill) {
        fs::remove(progress);
        // A quarter of the kills land while the process starts and opens the store, the rest
        // somewhere inside a round of writes.
        bool early = rng() % 4 == 0;
        int lines = early ? 0 : 1 + static_cast<int>(rng() % 8);
        auto delay = std::chrono::microseconds(rng() % (early ? 4000 : 2000));

        auto start = Clock::now();
        Killer k = Spawn(store, progress, firstRound);
        ASSERT_GT(k.pid, 0) << "cannot start " << PREFS_KILLER;
        bool running = WaitForLines(k.out, lines);
        std::this_thread::sleep_for(delay);  // the random moment; the wait is part of the fault
        ::kill(k.pid, SIGKILL);
        int status = 0;
        waitpid(k.pid, &status, 0);
        alive += Clock::now() - start;
        ASSERT_TRUE(running && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "prefs_killer ended by itself, status " << status;
        if (lines == 0 && !WaitForLines(k.out, 1)) ++killedWhileStarting;  // never said "open"
        close(k.out);

        int reported = LastReported(progress);
        if (reported > 0) roundsDone += reported - firstRound + 1;

        pl::Log::Clear();
        pl::PlayerPrefs::Install(std::make_unique<pl::SqlitePrefs>(store));
        corrupt += static_cast<int>(pl::Log::Lines().size());
        for (size_t i = 0; i < all.size(); ++i) {
            // The last reported round or the one after it; before any report, what the entry
            // held after the previous kill or the first round of this run.
            int a = reported > 0 ? reported : held[i], b = reported > 0 ? reported + 1 : firstRound;
            int found = holds(i, a) ? a : holds(i, b) ? b : -1;
            if (found < 0) {
                ++lost;
                ADD_FAILURE() << "kill " << kill << ": " << all[i] << " holds neither round " << a << " nor " << b;
            } else {
                held[i] = found;
            }
        }
        corrupt += static_cast<int>(pl::Log::Lines().size());
        for (auto& line : pl::Log::Lines()) ADD_FAILURE() << "kill " << kill << ": " << line.text;
        pl::PlayerPrefs::Install(std::make_unique<pl::MemoryPrefs>());  // closes the file
        firstRound = *std::max_element(held.begin(), held.end()) + 1;
    }

    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    double seconds = std::chrono::duration<double>(alive).count();
    long writes = roundsDone * static_cast<long>(all.size());
    std::printf("[ figures  ] kills %d (%d before the store was open), finished rounds %ld, writes %ld "
                "in %.2f s of killer life: %.0f writes/s; lost %d, corrupt %d\n",
                kills, killedWhileStarting, roundsDone, writes, seconds, writes / seconds, lost, corrupt);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(corrupt, 0);
    fs::remove_all(dir);
}

}  // namespace

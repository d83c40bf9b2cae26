// prefs_killer STORE PROGRESS FIRST_ROUND: writes progress rounds into the SQLite store until it
// is killed. After each full round it appends the round number to PROGRESS and to stdout.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "KillerRounds.h"
#include "platform/backend/sqlite/SqlitePrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "storage/SaveLevel.h"
#include "storage/ValueStoreX.h"

namespace {
void Report(int fd, const std::string& line) {
    if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::exit(4);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: prefs_killer STORE PROGRESS FIRST_ROUND\n");
        return 2;
    }
    int progress = open(argv[2], O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (progress < 0) return 2;
    pl::PlayerPrefs::Install(std::make_unique<pl::SqlitePrefs>(argv[1]));
    auto& store = pl::PlayerPrefs::Store();  // throws on a failed write: the test sees the exit
    Report(1, "open\n");
    const auto keys = killer::IntKeys();
    for (int round = std::atoi(argv[3]);; ++round) {
        for (size_t k = 0; k < keys.size(); ++k) store.SetInt(keys[k], killer::IntValue(k, round));
        bool ok = ValueStoreX::SetIntArray("LevelStars", killer::Stars(round)) &&
                  ValueStoreX::SetVector3("CameraPos", killer::Camera(round)) &&
                  SaveLevel::SetBoolArray("Unlocked", killer::Unlocked(round)) &&
                  SaveLevel::SetStringArray("LevelNames", killer::Names(round));
        if (!ok) return 3;
        std::string line = std::to_string(round) + "\n";
        Report(progress, line);
        Report(1, line);
    }
}

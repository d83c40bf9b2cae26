#pragma once
#include <string>
#include <vector>

#include "game/GameMode.h"
#include "scenes/LevelBoard.h"

namespace pairlink {

// The designed content of one mode container: its name and texts, its allowances and its
// boards in play order (level n is Levels[n - 1]).
struct ModeLevels {
    KuvoGame::GameMode mode = KuvoGame::GameMode::ClassicEasy;  // whose container this is
    std::string container;        // the container object, e.g. "ArcadeExplosion"
    std::string file;             // where it was read from, for messages
    std::string GameModeName = "Game Mode";
    std::string Message = "Message of the game mode";
    int Hint = 9;
    int Swap = 15;
    std::vector<LevelBoard> Levels;
};

// The six containers of the play scene, in the order the mode manager lists them.
struct LevelSet {
    std::vector<ModeLevels> modes;
    // The container that holds the boards of the given mode, or nullptr.
    const ModeLevels* ForMode(KuvoGame::GameMode mode) const;
};

}  // namespace pairlink

#pragma once
#include <string>

#include "game/GameMode.h"

namespace pairlink {

// Values that live for the run of the application (the chosen mode and the two sound
// switches, never stored) and the accessors of each mode's keys in the preference store.
// A key is the mode's name followed directly by its suffix ("ExplosionReach").
class GlobalValue {
public:
    static inline KuvoGame::GameMode gameMode = KuvoGame::GameMode::ClassicEasy;
    static inline bool isSound = true;
    static inline bool isMusic = true;
    // The level a level list chose for the next play scene of gameMode; 0: the reached one.
    // Choosing a mode on the home screen clears it.
    static inline int chosenLevel = 0;

    static void Mode(KuvoGame::GameMode mode);

    // The level to play next, from 1. Storing level 1 also clears the mode's video flag.
    static int Reach(const std::string& name);
    static void Reach(const std::string& name, int level);
    static int HighScore(const std::string& name);
    static void HighScore(const std::string& name, int score);
    static int CurrentScore(const std::string& name);
    static void CurrentScore(const std::string& name, int score);
    // Back to level 1 with a running score of 0; the high score, hints and swaps stay.
    static void ResetMode(const std::string& name);
    static int HINT(const std::string& name);
    static void HINT(const std::string& name, int hint);
    static int SWAP(const std::string& name);
    static void SWAP(const std::string& name, int swap);

    // The best stars earned in a level of the mode (0 when never won): name + "Stars" + level.
    static int LevelStars(const std::string& name, int level);
    static void LevelStars(const std::string& name, int level, int stars);
    // The sum of the best stars over the mode's first `levels` levels.
    static int ModeStars(const std::string& name, int levels);

    // Whether the running game's mode has taken its video offer (keyed by GameManager's mode).
    static bool isWatchVideoAds();
    static void isWatchVideoAds(bool watched);
};

}  // namespace pairlink

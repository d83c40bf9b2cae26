#pragma once
#include <cstdint>
#include <string>

#include "game/GameMode.h"

namespace pl { class HeadlessRunner; }

namespace pairlink::sim {

// How the bot plays one level.
struct PlayOptions {
    KuvoGame::GameMode mode = KuvoGame::GameMode::ClassicEasy;
    int level = 1;            // from 1
    uint64_t seed = 1;        // the deal
    float pace = 2;           // game seconds between two of the player's actions
    float maxSeconds = 3600;  // gives up on a level that never ends
};

// What came of it.
struct PlayResult {
    std::string mode;         // the GameMode name
    int level = 0;
    bool won = false;
    int score = 0;            // the running score at the end
    int stars = 0;            // on the success panel (the bar's count when no panel shows)
    int links = 0;
    int hints = 0;            // hints the player spent
    int swaps = 0;            // swaps pressed on a dead board
    int misses = 0;           // taps on a found pair that did not link (should stay 0)
    float time = 0;           // game seconds from play to the end
    float limit = 0;          // the level's time limit (TimeChallenge: per removal)
    float longestGap = 0;     // the longest the level clock ran without a removal
    std::string ending;       // why a lost level was lost: "time", "swaps", "mistake", "stuck"

    std::string Json() const;
};

// A run through a whole mode from level 1, as a player goes: next after each success, the
// hints and swaps carried from level to level, until the mode is complete or a level is lost.
struct ModeRun {
    bool completed = false;
    int lastLevel = 0;        // the level completed last, or lost
    int swapsLeft = 0;
    int score = 0;
    std::string ending;       // of the lost level
};

// A player who finds every link, in the real play scene on the headless backend. It looks
// for a pair with the tiles' own pair test, taps both tiles as a player would, waits `pace`
// seconds of game time between actions and swaps when the dead-board panel offers it.
class PlayBot {
public:
    explicit PlayBot(pl::HeadlessRunner& runner) : runner_(runner) {}

    // Waits for the start panel of the loaded play scene and presses play.
    bool StartLevel(float maxSeconds = 60);
    // Plays until the level is won or lost (or maxSeconds of play have passed).
    PlayResult PlayToEnd(float pace, float maxSeconds = 3600);

    // The whole run: a fresh game in which the player has reached the level with the mode's
    // full allowance, started and played out.
    static PlayResult Play(const PlayOptions& options);
    // The whole mode of options.mode (options.level is not used).
    static ModeRun PlayMode(const PlayOptions& options);

private:
    pl::HeadlessRunner& runner_;
};

}  // namespace pairlink::sim

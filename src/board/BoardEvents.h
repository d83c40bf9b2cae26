#pragma once
#include "board/Installed.h"
#include "platform/core/Math.h"

namespace pairlink {

// The sounds the board asks for.
enum class BoardSound { Pick, Wrong, Correct, Unlock, Swap };

// What the board tells the game around it and asks of it. The board owns this interface
// and knows nothing above it; the game's manager answers (GameManager installs itself when
// it wakes), and without one the board plays on alone.
class IBoardEvents : public Installed<IBoardEvents> {
public:
    virtual ~IBoardEvents() = default;
    virtual bool BoardInPlay() const = 0;           // the game is being played (not paused, not over)
    virtual void BoardShownUp() = 0;                // every tile has shown up
    virtual void SetLevelTimer(float seconds) = 0;  // the level's time limit, at play
    virtual void BoardCleared() = 0;                // the last tile left
    virtual void BoardDead() = 0;                   // no pair can be linked any more
    virtual void RestartLevelClock() = 0;           // a tile left in a mode whose clock counts per removal
    virtual void LinkMade() = 0;                    // a tapped pair linked
    // A tapped pair did not link, or a pick was cancelled (sameTile: the picked tile tapped again).
    virtual void LinkRefused(bool sameTile) = 0;
    virtual void ShowPoints(pl::Vec2 world) = 0;    // a removed tile's points rise here
    virtual void PlaySound(BoardSound sound) = 0;
};

}  // namespace pairlink

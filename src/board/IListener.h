#pragma once

namespace pairlink {

// The game's notifications, sent by GameManager to every listener gathered at the start.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void IPlay() = 0;      // the game started
    virtual void ISuccess() = 0;   // the board was cleared
    virtual void IPause() = 0;     // the player pressed pause
    virtual void IUnPause() = 0;   // the game resumed
    virtual void IGameOver() = 0;  // the game was lost
};

}  // namespace pairlink

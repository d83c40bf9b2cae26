#pragma once
#include "leftovers/EndTimer.h"

namespace pairlink {

// Ends its scene in a loss after a delay.
class GameOverTimer : public EndTimer {
public:
    GameOverTimer() : EndTimer(5, &GameEnd::GameLose) {}
};

}  // namespace pairlink

#pragma once
#include "leftovers/DelayTimer.h"
#include "leftovers/GameEnd.h"

namespace pairlink {

// Ends its scene in a loss after a delay, through the GameEnd on the same object.
class GameOverTimer : public DelayTimer {
public:
    GameOverTimer() : DelayTimer(5) {}

protected:
    void OnExpired() override {
        if (auto* end = GetComponent<GameEnd>()) end->GameLose();
    }
};

}  // namespace pairlink

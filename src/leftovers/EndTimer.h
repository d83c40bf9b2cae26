#pragma once
#include "leftovers/DelayTimer.h"
#include "leftovers/GameEnd.h"
#include "platform/core/GameObject.h"

namespace pairlink {

// A delay timer that ends its scene through the GameEnd on the same object.
class EndTimer : public DelayTimer {
protected:
    EndTimer(float seconds, void (GameEnd::*end)()) : DelayTimer(seconds), end_(end) {}
    void OnExpired() override {
        if (auto* gameEnd = GetComponent<GameEnd>()) (gameEnd->*end_)();
    }

private:
    void (GameEnd::*end_)();
};

}  // namespace pairlink

#pragma once
#include "leftovers/DelayTimer.h"
#include "leftovers/GameEnd.h"

namespace pairlink {

// Ends its scene in a win after a delay, through the GameEnd on the same object.
class WinTimer : public DelayTimer {
public:
    WinTimer() : DelayTimer(3) {}

protected:
    void OnExpired() override {
        if (auto* end = GetComponent<GameEnd>()) end->GameWin();
    }
};

}  // namespace pairlink

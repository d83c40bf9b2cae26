#pragma once
#include "leftovers/EndTimer.h"

namespace pairlink {

// Ends its scene in a win after a delay.
class WinTimer : public EndTimer {
public:
    WinTimer() : EndTimer(3, &GameEnd::GameWin) {}
};

}  // namespace pairlink

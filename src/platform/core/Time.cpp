#include "platform/core/Time.h"

namespace pl {

void Time::Advance(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    // A long stall (debugger, dragged window) must not fast-forward the game.
    if (realDelta > 0.25f) realDelta = 0.25f;
    unscaledDelta_ = realDelta;
    delta_ = realDelta * timeScale_;
    unscaledTime_ += realDelta;
    time_ += delta_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = 0;
    frame_ = 0;
    targetFrameRate_ = 30;
}

}  // namespace pl

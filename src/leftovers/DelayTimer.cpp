/*
 * Runs the countdown; a timeLeft of exactly zero still waits for a later frame.
 */
#include "leftovers/DelayTimer.h"

#include "platform/core/Time.h"

namespace pairlink {

void DelayTimer::Update() {
    timeLeft -= pl::Time::deltaTime();
    if (timeLeft < 0) OnExpired();
}

}  // namespace pairlink

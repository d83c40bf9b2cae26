/*
 * Each wait writes into the awaiting coroutine's promise what it waits for, the time it ends and
 * the frame it began in; nothing here resumes the coroutine.
 */
#include "platform/core/Task.h"

#include "platform/core/Time.h"

namespace pl {

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    h.promise().wait = {WaitState::Kind::Seconds, Time::time() + seconds, Time::frameCount()};
}

void WaitSecondsRealtime::await_suspend(Task::Handle h) const noexcept {
    // Measured on the unscaled clock, so it still ends at time scale 0.
    h.promise().wait = {WaitState::Kind::RealSeconds, Time::unscaledTime() + seconds, Time::frameCount()};
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    h.promise().wait = {WaitState::Kind::NextFrame, 0, Time::frameCount()};
}

void EndOfFrame::await_suspend(Task::Handle h) const noexcept {
    h.promise().wait = {WaitState::Kind::EndOfFrame, 0, Time::frameCount()};
}

}  // namespace pl

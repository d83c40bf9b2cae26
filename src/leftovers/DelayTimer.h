#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// A countdown of scaled frame time that acts once it has run below zero. It is never
// reset: the action repeats on every later frame until the object goes away.
class DelayTimer : public pl::Component {
public:
    float timeLeft;
    void Update() override;

protected:
    explicit DelayTimer(float seconds) : timeLeft(seconds) {}
    virtual void OnExpired() = 0;
};

}  // namespace pairlink

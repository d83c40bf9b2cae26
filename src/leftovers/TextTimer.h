#pragma once
#include "leftovers/DelayTimer.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace pairlink {

// Takes a mission text off the screen after a delay.
class TextTimer : public DelayTimer {
public:
    TextTimer() : DelayTimer(3) {}
    pl::Ref<pl::Text> Missiontext;  // designer-set

protected:
    void OnExpired() override {
        if (Missiontext) Missiontext->SetEnabled(false);
    }
};

}  // namespace pairlink

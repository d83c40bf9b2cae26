#pragma once
#include "leftovers/DelayTimer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace pairlink {

// Shows an object (a button, a panel) after a delay.
class ButtonTimer : public DelayTimer {
public:
    ButtonTimer() : DelayTimer(2) {}
    pl::Ref<pl::GameObject> gameObjects;  // designer-set: what appears

protected:
    void OnExpired() override {
        if (gameObjects) gameObjects->SetActive(true);
    }
};

}  // namespace pairlink

#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sprite.h"

namespace pl {

// A pressable widget. Its hit area is the Widget on the same object or a child; a tap that
// lands on it (and on nothing above it) calls the click handlers in order.
class Button : public Component {
public:
    bool interactable = true;
    Sprite pressedSprite;  // shown on the object's Image while pressed, when set

    void AddListener(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
    void RemoveAllListeners() { onClick_.clear(); }
    // Presses the button as a tap would (the engine calls it; tests may too).
    void Click();
    bool IsInteractable() const;  // own flag and the enclosing canvas groups
    bool pressed() const { return pressed_; }

    void SetPressed(bool on) { pressed_ = on; }

private:
    std::vector<std::function<void()>> onClick_;
    bool pressed_ = false;
};

}  // namespace pl

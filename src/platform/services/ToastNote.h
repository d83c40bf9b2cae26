#pragma once
#include <string>

#include "platform/core/Component.h"

namespace pl {

// A short note near the bottom of the screen ("Copied to clipboard") that goes away by
// itself after a few real seconds. A new note replaces the one on screen.
class ToastNote : public Component {
public:
    static constexpr float kSeconds = 2;
    static void Show(const std::string& text);

    float secondsLeft = kSeconds;
    void Update() override;
};

}  // namespace pl

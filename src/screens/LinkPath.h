#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Task.h"

namespace pl { class GameObject; }

namespace pairlink {

// What both link effects read from the board and how they leave the screen.
struct LinkPath {
    // The board's last path and its segment count (empty and 0 without a board).
    static const std::vector<pl::Vec2>& Points();
    static int numberLine();
    static bool Drawable(int segments) { return segments >= 1 && segments <= 3; }

    // Waits `seconds` of game time, then moves the effect under the board's effect container
    // and hides it.
    static pl::Task ParkAfter(pl::GameObject* effect, float seconds);
};

}  // namespace pairlink

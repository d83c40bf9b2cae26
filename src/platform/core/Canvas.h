#pragma once
#include "platform/core/Component.h"

namespace pl {

// The root of an interface: its object is scaled 0.01, so 100 canvas units make one world
// unit. Canvases are drawn in sortingOrder, above the world objects of order 0 and below.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    // An interface laid over the screen (HUD, panels, backdrop): the camera's world view
    // does not turn or move it.
    bool screenSpace = false;
    static constexpr float kUnitsPerWorldUnit = 100;
};

}  // namespace pl

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

// Places the active interface children (those with a Widget) in a grid of a fixed column count, row by row from the
// top-left cell, centred on the object. Applied in the layout pass while enabled.
class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int constraintCount = 1;  // columns

    // The local position of cell index i for n children (used by the layout pass).
    Vec2 CellPosition(int index, int childCount) const;
    void Apply();
};

}  // namespace pl

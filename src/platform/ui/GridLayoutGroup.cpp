/*
 * Computes cell centres for a grid centred on the object and moves the active widget children
 * there in child order. Hidden or destroyed children take no cell, so the others close the gap.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace pl {

Vec2 GridLayoutGroup::CellPosition(int index, int childCount) const {
    int cols = std::max(1, constraintCount);
    // Rounds up. With 2 columns, 100x100 cells and spacing 10, five children need 3 rows, so w is
    // 210 and h is 320; index 3 lands in column 1, row 1, at (55, 0).
    int rows = (childCount + cols - 1) / cols;
    float w = cols * cellSize.x + (cols - 1) * spacing.x;
    float h = rows * cellSize.y + (rows - 1) * spacing.y;
    int col = index % cols, row = index / cols;
    return {-w / 2 + cellSize.x / 2 + col * (cellSize.x + spacing.x),
            h / 2 - cellSize.y / 2 - row * (cellSize.y + spacing.y)};
}

void GridLayoutGroup::Apply() {
    // Only interface children are cells; a plain holder object is left where it is.
    auto isCell = [](const GameObject* c) { return c->activeSelf() && !c->destroyed() && c->GetComponent<Widget>(); };
    const auto& children = gameObject()->children();
    const int n = static_cast<int>(std::count_if(children.begin(), children.end(), isCell));
    int i = 0;
    for (auto* c : children) {
        if (!isCell(c)) continue;
        Vec2 p = CellPosition(i++, n);
        Vec3 cur = c->localPosition();
        // Writes only on a change and keeps the child's own z.
        if (cur.x != p.x || cur.y != p.y) c->SetLocalPosition({p.x, p.y, cur.z});
    }
}

}  // namespace pl

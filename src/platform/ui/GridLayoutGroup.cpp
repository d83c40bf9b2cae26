#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace pl {

Vec2 GridLayoutGroup::CellPosition(int index, int childCount) const {
    int cols = std::max(1, constraintCount);
    int rows = (childCount + cols - 1) / cols;
    float w = cols * cellSize.x + (cols - 1) * spacing.x;
    float h = rows * cellSize.y + (rows - 1) * spacing.y;
    int col = index % cols, row = index / cols;
    return {-w / 2 + cellSize.x / 2 + col * (cellSize.x + spacing.x),
            h / 2 - cellSize.y / 2 - row * (cellSize.y + spacing.y)};
}

void GridLayoutGroup::Apply() {
    std::vector<GameObject*> cells;
    for (auto* c : gameObject()->children())
        // Only interface children are cells; a plain holder object is left where it is.
        if (c->activeSelf() && !c->destroyed() && c->GetComponent<Widget>()) cells.push_back(c);
    int n = static_cast<int>(cells.size());
    for (int i = 0; i < n; ++i) {
        Vec2 p = CellPosition(i, n);
        Vec3 cur = cells[static_cast<size_t>(i)]->localPosition();
        if (cur.x != p.x || cur.y != p.y) cells[static_cast<size_t>(i)]->SetLocalPosition({p.x, p.y, cur.z});
    }
}

}  // namespace pl

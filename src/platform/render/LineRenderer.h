#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

// A polyline in world units, drawn while the component is enabled.
class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();
    int sortingOrder = 10;
    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int i, Vec3 p) { if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p; }
};

}  // namespace pl

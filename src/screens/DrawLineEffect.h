#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl { class LineRenderer; }

namespace pairlink {

// The look shared by the segments of a link line.
struct LineMaterial {
    pl::Color startColor = pl::Color::white();
    pl::Color endColor = pl::Color::white();
    int sortingOrder = 10;
};

// A link effect that draws each segment of the last link path with its own line, then
// parks itself, hidden, under the board's effect container.
class DrawLineEffect : public pl::Component {
public:
    LineMaterial material;
    pl::Ref<pl::LineRenderer> lr1, lr2, lr3;  // first to third segment
    float duration = 0.5f;  // seconds the line stays visible
    float width = 0.2f;     // world units

    void Awake() override;
    void OnEnable() override;

private:
    void DrawLine();
    pl::Task DelayCo();
};

}  // namespace pairlink

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl { class LineRenderer; }

namespace pairlink {

// A link effect that draws the whole last link path as one polyline, then parks itself,
// hidden, under the board's effect container.
class EffectLighning : public pl::Component {
public:
    pl::Ref<pl::LineRenderer> lightning;

    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kDepth = 10;  // z of the drawn points

    void OnEnable() override;
    void CreateEffect();

private:
    pl::Task DelayCo();
};

}  // namespace pairlink

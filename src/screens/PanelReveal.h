#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl {
class CanvasGroup;
}

namespace pairlink {

// Holds an end panel see-through for a moment after a wrong pick, so that the player sees
// the two tiles shake and flash before the panel covers them. The panel takes taps from the
// moment it opens, so the board cannot be played meanwhile.
class PanelReveal : public pl::Component {
public:
    pl::Ref<pl::CanvasGroup> group;  // designer-set: the panel's group
    float delay = 0.6f;              // seconds before the panel starts to show
    float fade = 0.2f;               // seconds it takes to show fully

    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
    bool waiting_ = false;
};

}  // namespace pairlink

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl {
class Animator;
class Image;
class Text;
}  // namespace pl

namespace pairlink {

// The combo widget of the HUD: the combo number and a ring that empties over the combo
// window; when the ring is empty the combo ends.
class Combo : public pl::Component {
public:
    pl::Ref<pl::Text> combo;
    pl::Ref<pl::Image> circleTimer;
    int currentCombo = 0;
    pl::Ref<pl::Animator> anim;
    float time = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace pairlink

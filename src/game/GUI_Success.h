#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl {
class CanvasGroup;
class Image;
}  // namespace pl

namespace pairlink {

// The stars of the success panel: when the panel first shows, it lights as many stars as
// the star bar had reached, and shows the swap reward note for three.
class GUI_Success : public pl::Component {
public:
    // Designer-set.
    pl::Ref<pl::Image> Star1, Star2, Star3;
    pl::Ref<pl::CanvasGroup> reward;  // the note about the swap reward
    pl::Color colorDisable{0.45f, 0.42f, 0.40f, 1};
    pl::Color colorEnable = pl::Color::white();

    void Start() override;
};

}  // namespace pairlink

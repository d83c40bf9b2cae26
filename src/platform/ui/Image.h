#pragma once
#include "platform/core/Sprite.h"
#include "platform/ui/Widget.h"

namespace pl {

// A picture with a colour; fillAmount cuts it radially or horizontally (bars, rings).
class Image : public Widget {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    enum class Type { Simple, Sliced };
    Sprite sprite;
    Color color = Color::white();
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool fillClockwise = true;
    Type type = Type::Simple;
    bool preserveAspect = false;
};

}  // namespace pl

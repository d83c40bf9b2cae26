#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl { class Text; }

namespace pairlink {

// The "+10" that rises where a removed tile was; one copy per scored tile.
class FloatingText : public pl::Component {
public:
    pl::Ref<pl::Text> floatingText;

    void SetText(const std::string& text, pl::Color color);
};

}  // namespace pairlink

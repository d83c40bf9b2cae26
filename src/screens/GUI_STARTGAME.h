#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl { class Text; }

namespace pairlink {

// Fills the start panel's texts the first time the panel shows: the mode, the level and
// the mode's message.
class GUI_STARTGAME : public pl::Component {
public:
    pl::Ref<pl::Text> mode, level, message;

    void Start() override;
};

}  // namespace pairlink

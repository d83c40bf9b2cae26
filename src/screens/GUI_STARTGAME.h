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
    pl::Ref<pl::Text> play;  // the play button's caption: "Continue" on a kept level

    void Start() override;
};

}  // namespace pairlink

#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl {
class Text;
}

namespace pairlink {

// The out-of-swaps panel opens for two reasons: a board without pairs and no swap left, or a
// wrong pick in the NoMistake mode. When it opens it tells the player which one ended the game.
class OutOfSwapMessage : public pl::Component {
public:
    pl::Ref<pl::Text> title, text;  // designer-set
    std::string deadBoardTitle = "Out of Moves", deadBoard = "No more moves on this board.\nThis mode starts again from level 1.";
    std::string wrongPickTitle = "Wrong Pair!",
                wrongPick = "Those two tiles do not match.\nIn this mode one wrong pick ends the game.";

    void OnEnable() override;
};

}  // namespace pairlink

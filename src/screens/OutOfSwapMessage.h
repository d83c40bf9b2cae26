#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl {
class Text;
}

namespace pairlink {

// The out-of-swaps panel opens for three reasons: a board without pairs and no swap left, a
// wrong pick in the NoMistake mode, or the picked tile tapped again there. When it opens it
// tells the player what the game recorded as the end, and names what its restart button
// does: after a dead board the mode starts again from level 1, otherwise the level is retried.
class OutOfSwapMessage : public pl::Component {
public:
    pl::Ref<pl::Text> title, text, restartCaption;  // designer-set
    std::string deadBoardTitle = "Out of Moves", deadBoard = "No more moves on this board.\nThis mode starts again from level 1.";
    std::string wrongPickTitle = "Wrong Pair!",
                wrongPick = "Those two tiles do not match.\nIn this mode one wrong pick ends the game.";
    std::string sameTileTitle = "Wrong Pick!",
                sameTile = "You tapped the same tile twice.\nIn this mode one wrong pick ends the game.";
    // A replayed level keeps the mode where it was.
    std::string replayDeadBoard = "No more moves on this board.\nYour progress in this mode stays.";
    std::string restartLevel = "Restart", restartMode = "Level 1";

    void OnEnable() override;
};

}  // namespace pairlink

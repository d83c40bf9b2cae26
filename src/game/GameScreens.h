#pragma once
#include "board/Installed.h"

namespace pairlink {

// What the game asks of the play scene's panels. The game owns this interface and knows
// nothing above it; the panels' manager answers (MenuManager installs itself when it wakes),
// and without one the game plays on with no panel.
class IGameScreens : public Installed<IGameScreens> {
public:
    virtual ~IGameScreens() = default;
    virtual void FinishInit() = 0;         // every tile has shown up: open the start panel
    virtual void ShowCantLinkBoard() = 0;  // a dead board with swaps left: offer a swap
    virtual void ShowRunOutOfSwap() = 0;   // the attempt ended on the board (dead, or a wrong pick)
    virtual void ShowRunOutOfTime() = 0;   // the attempt ended on the clock
    // The rewarded-video offer is open over the board (the level clock stands still).
    virtual bool VideoOfferShowing() const = 0;
};

// The in-game HUD as the game sees it: the component under whose object a removed tile's
// points rise (GameManager looks it up as `menuManager` when it starts).
class IGameHud {
public:
    virtual ~IGameHud() = default;
};

}  // namespace pairlink

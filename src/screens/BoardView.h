#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pairlink {

// Fits the active board into the part of the screen the HUD leaves free, through the
// camera's world view. In landscape the board keeps the place it was built for (the whole
// screen drawn smaller when the safe area is smaller than the canvas). Held upright, a
// board wider than tall is shown turned a quarter so its long side runs down the screen,
// with tiles as large as the free part allows; where the squarer screen of a tablet gives
// larger tiles unturned, it stays as built. Only the view changes: the board, its rules
// and everything on it stay as they are, so the phone can be turned at any moment.
class BoardView : public pl::Component {
public:
    // The canvas part a board was built to fill in landscape (centred on the canvas).
    pl::Vec2 landscapeArea{1560, 780};
    // Held upright: the canvas units the HUD takes at the top and at the bottom of the safe
    // area, and the margin left at the sides.
    float portraitTop = 330, portraitBottom = 190, portraitSide = 24;

    void Update() override;

    // The free part of the canvas for the board, in canvas units around the canvas centre
    // (in landscape, before the safe area shrinks the screen).
    void FreeArea(pl::Vec2& lo, pl::Vec2& hi) const;
};

}  // namespace pairlink

#pragma once
#include "platform/core/Template.h"

namespace pairlink {

// Tiles draw above the link line, which draws above the board's empty cells: a tile that
// slides into a gap under gravity covers the fading line instead of looking linked.
inline constexpr int kTileSortingOrder = 2;

// The tile of a board whose cells are `cellEdge` layout units wide: frame, picture, picked
// glow, removal sparkle, lock overlay and explosion mark; a collider over the cell for the
// link search, a button that picks it, its animation controller and its gravity mover.
pl::Template MakeTileTemplate(float cellEdge);

// The empty cell left visible where a tile has gone; it takes no taps and no ray casts.
pl::Template MakeEmptyCellTemplate(float cellEdge);

// The burst where an explosion takes a tile away; it removes itself when it has died down.
pl::Template MakeExplodeEffectTemplate();

// The sparkle where a locked tile opens; it removes itself when it has died down.
pl::Template MakeUnlockEffectTemplate();

}  // namespace pairlink

#pragma once
#include "platform/core/Template.h"

namespace pairlink {

// The link effect `LineEffect`: a broad warm gold line along the link path, one renderer
// per segment, shown for half a second and then parked under the board's effect container.
// It draws under the tiles and over the empty cells.
inline constexpr int kLinkLineSortingOrder = 1;
pl::Template MakeLineEffectTemplate();

}  // namespace pairlink

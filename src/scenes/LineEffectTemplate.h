#pragma once
#include "platform/core/Template.h"

namespace pairlink {

// The link effect `LineEffect`: a warm gold line along the link path, one renderer per
// segment, shown for half a second and then parked under the board's effect container.
pl::Template MakeLineEffectTemplate();

}  // namespace pairlink

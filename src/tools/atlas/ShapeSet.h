#pragma once
#include <vector>

#include "Sprite.h"

namespace pl::atlas {

// Number of pictures in the high-contrast set.
constexpr int shapeCount = 40;

// The high-contrast picture set "shapes/0" .. "shapes/39": bold silhouettes in
// strong colours. No two share a silhouette and inner mark, so players who
// cannot tell the colours apart can still match them.
std::vector<Sprite> BuildShapeSet();

}  // namespace pl::atlas

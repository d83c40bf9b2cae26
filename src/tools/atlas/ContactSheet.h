#pragma once
#include <vector>

#include "AtlasBuilder.h"

namespace pl::atlas {

// A picture for people, not for the game: a mock play screen built from the
// interface sprites, then every picture set laid out on tiles, then every
// interface sprite on its own. Used to judge the art at a glance.
Image RenderContactSheet(const std::vector<NamedAtlas>& atlases);

}  // namespace pl::atlas

#pragma once
#include <vector>

#include "Sprite.h"

namespace pl::atlas {

// Side of the tile sprites; every tile variant shares the same geometry so the
// game can swap them on one rectangle.
constexpr int tileSize = 128;
constexpr int iconSize = 96;

// ui/tile, ui/tile_picked, ui/tile_hint, ui/lock, ui/explosion, ui/empty, ui/cursor.
std::vector<Sprite> BuildTileArt();
// ui/button, ui/button_pressed, ui/panel, ui/star_on, ui/star_off, ui/ring,
// ui/bar_bg, ui/bar_fill, ui/particle, ui/white, ui/bg, ui/lock_level, ui/map_node.
std::vector<Sprite> BuildWidgetArt();
// ui/icon_* glyphs.
std::vector<Sprite> BuildIcons();

}  // namespace pl::atlas

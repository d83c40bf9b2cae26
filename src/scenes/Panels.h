#pragma once

namespace pl { class Scene; }

namespace pairlink {

class MenuManager;

// The screens of the play scene around the board: the backdrop behind it, the HUD on its own canvas above the
// board, and the ten panels on a canvas above everything, with the MenuManager
// that opens and closes them. Every panel dims the whole view and takes every tap while it is open, so the
// board and the HUD behind it cannot be touched.
MenuManager* BuildPlayScreens(pl::Scene& scene);

// Drawing and tap order of the canvases of the play scene (the board's canvas is 0; link
// lines draw at 1 and tiles at 2, see TileTemplate.h).
inline constexpr int kBackgroundSortingOrder = -10;
inline constexpr int kHudSortingOrder = 5;
inline constexpr int kShowUpCoverSortingOrder = 20;  // over the board and the HUD, under the panels
inline constexpr int kPanelSortingOrder = 50;

}  // namespace pairlink

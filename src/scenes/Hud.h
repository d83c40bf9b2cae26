#pragma once

namespace pl { class GameObject; }

namespace pairlink {

class GUI_UI;

// The heads-up display of the play scene, built under its own canvas: level and scores on
// the left with the star bar and the combo ring, the clock across the top, pause, hint and
// swap on the right. The board keeps the middle of the screen free of it. Held upright it
// rearranges: scores, clock and stars across the top, hint, swap and pause at the bottom.
GUI_UI* BuildHud(pl::GameObject* canvas);

}  // namespace pairlink

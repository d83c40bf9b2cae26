#pragma once

namespace pl {
class Engine;
class Scene;
}  // namespace pl

namespace pairlink {

// Adds every scene of the game to the engine in build order. Positions that code loads by
// number: 0 "Home" (the first scene the game opens), 1 "SelectLevel" (the level map) and
// 3 "LoadScene" (the loading screen of the stored level).
void RegisterScenes(pl::Engine& engine);

// The play scene "play" as the game ships it: board canvas, game controller, the six mode
// containers with their level boards, the link effect, HUD and panels.
void BuildGamePlayScene(pl::Scene& scene);

}  // namespace pairlink

#pragma once

namespace pl { class Scene; }

namespace pairlink {

// The small scenes of the level trail beside the puzzle: loading screens and level scenes. Each is a background, a text and
// the component that moves on.
void BuildLoadSceneScene(pl::Scene& scene);    // "LoadScene": loads "LV" + the stored level after 3 s
void BuildSceneLoaderScene(pl::Scene& scene);  // "SceneLoader": the same after a tap anywhere
void BuildLoadMenuScene(pl::Scene& scene);     // "LoadMenu": loads "LV1" after 3 s
void BuildLoadLevelScene(pl::Scene& scene);    // "LoadLevel": loads the level map at once
void BuildLevelScene(pl::Scene& scene, int level);  // "LV" + level

}  // namespace pairlink

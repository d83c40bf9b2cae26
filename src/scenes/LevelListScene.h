#pragma once

namespace pl { class Scene; }

namespace pairlink {

// "LevelList": every level of the chosen mode (GlobalValue::gameMode) on one screen, with
// its best stars; the reached levels and those after a won one are open, later ones locked.
// A tap on an open level plays it in the play scene; the back button returns home.
void BuildLevelListScene(pl::Scene& scene);

}  // namespace pairlink

#pragma once

namespace pl { class Scene; }

namespace pairlink {

// What a level scene "LV" + number asks of its finish.
struct LevelLeftovers {
    int kill = 3;  // targets to hit before the level is won
};

// The finish logic of a level scene on a canvas of its own: the stat counters (health,
// power with their buy buttons, money), a target that counts down the kills still needed,
// the level-finish controller with its victory panel (which ends the scene in "Win" three
// seconds later), the mission text that goes after three seconds, the frame-rate display,
// and the banner and interstitial.
void AddLevelLeftovers(pl::Scene& scene, LevelLeftovers options = {});

}  // namespace pairlink

#pragma once
#include "storage/CameraControls.h"

namespace pl { class Scene; }

namespace pairlink {

// The levels on the map: "LV1" to "LV12", played in that order.
inline constexpr int kMapFirstLevel = 1;
inline constexpr int kMapLevelCount = 12;

struct LevelMapOptions {
    CameraPosition cameraPosition = CameraPosition::SaveCurrent;
};

// "SelectLevel": a map larger than the screen with one button per level joined by a path,
// stars over the playable levels, a camera the player drags around the map, and a title and
// a home button that stay on screen.
void BuildLevelMapScene(pl::Scene& scene, LevelMapOptions options = {});

}  // namespace pairlink

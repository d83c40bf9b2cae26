#pragma once
#include "storage/CameraControls.h"

#include "platform/core/Math.h"
#include "storage/LevelSettings.h"

namespace pl {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace pl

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

// The map's pieces, for other lists of levels: the pictures of a level, a level button
// (locked until the logic draws it) and the stars row above a button at `at`.
LevelSettings LevelLook();
pl::SpriteRenderer* AddLevelButton(pl::Scene& scene, pl::GameObject* parent, int level, pl::Vec2 at);
pl::SpriteRenderer* AddLevelStars(pl::Scene& scene, pl::GameObject* parent, int level, pl::Vec2 at);

}  // namespace pairlink

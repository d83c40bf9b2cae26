#pragma once

namespace pl { class Scene; }

namespace pairlink {

class SoundManager;

// The sound manager as every scene that plays sound sets it up: the game's effect clips,
// both music tracks in the pool, the designer's music volume.
SoundManager* AddSoundManager(pl::Scene& scene);

}  // namespace pairlink

#pragma once
#include "audio/SoundManager.h"

namespace pairlink {

// Plays one of the sound manager's named effects (`&SoundManager::pick`); a scene without
// a manager stays silent.
inline void PlaySfx(pl::AudioClipRef SoundManager::*clip) {
    if (SoundManager* sm = SoundManager::instance.get()) SoundManager::PlaySfx(sm->*clip);
}

}  // namespace pairlink

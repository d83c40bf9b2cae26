/*
 * Plays the click sound, then deletes all stored preferences in one call.
 */
#include "leftovers/Reset.h"

#include "audio/SoundManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace pairlink {

void Reset::ResetAll() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    pl::PlayerPrefs::DeleteAll();
}

}  // namespace pairlink

/*
 * Looks the level number up afresh on each call, caching nothing.
 */
#include "screens/LevelCounter.h"

#include "platform/prefs/PlayerPrefs.h"

namespace pairlink {

int LevelCounter::Get() { return pl::PlayerPrefs::GetInt(kKey, 0); }

}  // namespace pairlink

#include "screens/WinControl.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "screens/LevelCounter.h"

namespace pairlink {

void WinControl::Tolevelselect() {
    int level = LevelCounter::Get();
    if (level < kMaxLevel) ++level;
    pl::PlayerPrefs::SetInt(LevelCounter::kKey, level);
    // Written through at once: the counter must survive the app being killed right after.
    pl::PlayerPrefs::Save();
    pl::Engine::Current().LoadScene(kReturnScene);
}

}  // namespace pairlink

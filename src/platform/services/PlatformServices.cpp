/*
 * Clears the run-time state of five services in one call. ReviewPrompt::Reset drops only its
 * instance, so the counters stored in PlayerPrefs survive.
 */
#include "platform/services/PlatformServices.h"

#include "platform/services/Activity.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Clipboard.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/SettingsFile.h"

namespace pl {

void PlatformServices::ResetAll() {
    AdNetwork::Reset();
    ReviewPrompt::Reset();
    Activity::Reset();
    Clipboard::Reset();
    SettingsFile::Reset();
}

}  // namespace pl

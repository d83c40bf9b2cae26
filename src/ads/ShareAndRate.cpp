/*
 * Turns two strings, read from the settings once at construction, into a plain-text send intent
 * for the system's chooser. The rate button looks its address up at each press instead.
 */
#include "ads/ShareAndRate.h"

#include "platform/services/Activity.h"
#include "platform/services/Application.h"
#include "platform/services/Intent.h"
#include "platform/services/SettingsFile.h"

namespace pairlink {

ShareAndRate::ShareAndRate()
    : subject(pl::SettingsFile::GetString("share.subject", "Install this amazing Game")),
      body(pl::SettingsFile::GetString("share.text")) {}

void ShareAndRate::OnAndroidTextSharingClick() { StartCoroutine(ShareAndroidText()); }

void ShareAndRate::RateUs() { pl::Application::OpenURL(pl::SettingsFile::GetString("store.gamePage")); }

// Runs as a coroutine so that the intent is built after the frame has ended, from subject and body
// as they stand then.
pl::Task ShareAndRate::ShareAndroidText() {
    co_await pl::EndOfFrame();
    pl::Intent intentObject;
    intentObject.setAction(pl::Intent::ACTION_SEND);
    intentObject.setType("text/plain");
    intentObject.putExtra(pl::Intent::EXTRA_SUBJECT, subject);
    intentObject.putExtra(pl::Intent::EXTRA_TEXT, body);
    pl::Activity& currentActivity = pl::Activity::currentActivity();
    pl::Intent chooser = pl::Intent::createChooser(intentObject, "Share Via");
    currentActivity.startActivity(chooser);
}

}  // namespace pairlink

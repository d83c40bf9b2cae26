/*
 * Records each started intent, then routes it: shared text is offered to the installed share sheet
 * first and falls back to the clipboard, while other intents end as a log line. The activity and
 * the sheet live in function-local statics, built on first use.
 */
#include "platform/services/Activity.h"

#include "platform/core/Log.h"
#include "platform/services/Clipboard.h"
#include "platform/services/ToastNote.h"

namespace pl {
namespace {
Activity& Current() {
    static Activity activity;
    return activity;
}
std::function<bool(const std::string&, const std::string&)>& ShareSheet() {
    static std::function<bool(const std::string&, const std::string&)> sheet;
    return sheet;
}
}  // namespace

void Activity::SetShareSheet(std::function<bool(const std::string&, const std::string&)> sheet) { ShareSheet() = std::move(sheet); }

Activity& Activity::currentActivity() { return Current(); }

void Activity::startActivity(const Intent& intent) {
    started_.push_back(intent);
    // A chooser is unwrapped by one level; without a target this is null and the intent is only
    // logged.
    const Intent* shared = intent.action() == Intent::ACTION_CHOOSER ? intent.target() : &intent;
    if (shared && shared->action() == Intent::ACTION_SEND) {
        std::string subject = shared->extra(Intent::EXTRA_SUBJECT);
        std::string text = shared->extra(Intent::EXTRA_TEXT);
        if (ShareSheet() && ShareSheet()(subject, text)) return;
        Clipboard::SetText(subject.empty() ? text : subject + "\n" + text);
        ToastNote::Show("Copied to clipboard");
        return;
    }
    Log::Info("No app here takes the intent " + intent.action());
}

// Clears the record only; an installed share sheet stays.
void Activity::Reset() { Current().started_.clear(); }

}  // namespace pl

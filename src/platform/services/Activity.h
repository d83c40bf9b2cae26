#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Intent.h"

namespace pl {

// The app's current Android activity, which starts intents. Away from Android a shared
// text (a chooser around ACTION_SEND) goes to the clipboard instead of a share sheet, with
// a short note "Copied to clipboard"; any other intent is only logged.
class Activity {
public:
    static Activity& currentActivity();
    void startActivity(const Intent& intent);

    // What was started, in order (tests and diagnostics).
    const std::vector<Intent>& started() const { return started_; }
    static void Reset();

    // Backend side: the system's share sheet, given the subject and the text. It answers
    // whether it took them; when it did not (or none is installed) they go to the clipboard.
    static void SetShareSheet(std::function<bool(const std::string& subject, const std::string& text)> sheet);

private:
    std::vector<Intent> started_;
};

}  // namespace pl

#pragma once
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

private:
    std::vector<Intent> started_;
};

}  // namespace pl

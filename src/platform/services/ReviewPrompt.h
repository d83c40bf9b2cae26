#pragma once
#include <functional>
#include <string>

#include "platform/core/Handle.h"

namespace pl {

class GameObject;

// A rate-this-game prompt with display conditions of its own: it asks only after enough
// counted events, from the second launch on, and never again once the player rated the
// game or said never. Its counters live in the preference store under "ReviewPrompt.*".
// The dialog offers Rate (opens the game's store page), Later and Never; any of them
// closes it and calls the closed callback once.
class ReviewPrompt {
public:
    struct Conditions {
        int minEvents = 3;    // counted events since the last time it asked
        int minLaunches = 2;  // launches of the application, this one included
    };

    static constexpr const char* kEventsKey = "ReviewPrompt.events";
    static constexpr const char* kLaunchesKey = "ReviewPrompt.launches";
    static constexpr const char* kDoneKey = "ReviewPrompt.done";  // 1 rated, 2 never

    // The shared instance. Its first use in a run of the application counts a launch.
    static ReviewPrompt& Instance();
    // Forgets the instance: the next use counts a new launch (a restart of the application).
    static void Reset();

    void IncrementEventCount();
    bool ConditionsMet() const;
    // Shows the dialog if the conditions are met; onClosed runs when the player closes it.
    // Returns whether it was shown.
    bool ShowIfConditionsMet(std::function<void()> onClosed);
    bool isShowing() const { return dialog_.get() != nullptr; }

    Conditions conditions;
    std::string storeAddress;  // the game's store page, from the settings file

    ReviewPrompt();

private:
    static void CloseShared(int done);  // the dialog's buttons: no-op once the instance is gone
    void Close(int done);
    Ref<GameObject> dialog_;
    std::function<void()> onClosed_;
};

}  // namespace pl

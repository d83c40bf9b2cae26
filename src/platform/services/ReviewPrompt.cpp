/*
 * Decides when to ask for a rating, shows the dialog and records the answer. The event, launch and
 * done values live in PlayerPrefs and so outlast the instance, which holds the thresholds, the
 * open dialog and the pending callback. A button tap goes through CloseShared to the current
 * instance's Close, which stores the outcome before it opens the store page or runs the callback.
 */
#include "platform/services/ReviewPrompt.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Application.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/services/SettingsFile.h"
#include "platform/ui/Image.h"

namespace pl {
namespace {
std::unique_ptr<ReviewPrompt>& Slot() {
    static std::unique_ptr<ReviewPrompt> instance;
    return instance;
}
}  // namespace

ReviewPrompt& ReviewPrompt::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<ReviewPrompt>();
        // The launch is counted here and not in the constructor, so it happens once per instance.
        // On a first launch this stores 1, which is below the default minLaunches of 2, so
        // ConditionsMet stays false for that run.
        PlayerPrefs::SetInt(kLaunchesKey, PlayerPrefs::GetInt(kLaunchesKey, 0) + 1);
        PlayerPrefs::Save();
    }
    return *slot;
}

void ReviewPrompt::Reset() { Slot().reset(); }

ReviewPrompt::ReviewPrompt() {
    // The member defaults are already in place when the body runs, so they serve as fallbacks. The
    // cast drops fractions: 2.9 in the file becomes 2.
    conditions.minEvents = static_cast<int>(SettingsFile::GetNumber("reviewPrompt.minEvents", conditions.minEvents));
    conditions.minLaunches =
        static_cast<int>(SettingsFile::GetNumber("reviewPrompt.minLaunches", conditions.minLaunches));
    storeAddress = SettingsFile::GetString("store.gamePage");
}

void ReviewPrompt::IncrementEventCount() {
    PlayerPrefs::SetInt(kEventsKey, PlayerPrefs::GetInt(kEventsKey, 0) + 1);
    PlayerPrefs::Save();
}

bool ReviewPrompt::ConditionsMet() const {
    return PlayerPrefs::GetInt(kDoneKey, 0) == 0 && PlayerPrefs::GetInt(kEventsKey, 0) >= conditions.minEvents &&
           PlayerPrefs::GetInt(kLaunchesKey, 0) >= conditions.minLaunches;
}

bool ReviewPrompt::ShowIfConditionsMet(std::function<void()> onClosed) {
    // On a false return onClosed is neither kept nor called, so the caller has to carry on by
    // itself.
    if (isShowing() || !ConditionsMet()) return false;
    GameObject* layer = ServiceOverlay::Layer("ReviewPromptCanvas", ServiceOverlay::kDialogOrder);
    if (!layer) return false;
    onClosed_ = std::move(onClosed);
    // A dimmed full-screen backdrop keeps taps off the game while the dialog is open.
    Image* shade = ServiceOverlay::Panel(layer, "ReviewPromptDialog", {1920, 1080}, {}, Color{0, 0, 0, 0.6f});
    // The panel, labels and buttons are all children of the backdrop, so Close has just this one
    // object to take down.
    GameObject* d = shade->gameObject();
    ServiceOverlay::Panel(d, "ReviewPromptPanel", {1100, 560}, {}, Color::white(), "ui/panel")->type =
        Image::Type::Sliced;
    ServiceOverlay::Label(d, "ReviewPromptTitle", "Enjoying the game?", {1000, 90}, {0, 170}, 72,
                          Color::rgb(0x2b3a55));
    ServiceOverlay::Label(d, "ReviewPromptText", "A rating in the store helps a lot. It only takes a moment.",
                          {1000, 60}, {0, 60}, 40, Color::rgb(0x2b3a55));
    ServiceOverlay::PushButton(d, "ReviewRate", "Rate", {300, 110}, {-340, -150}, [] { CloseShared(1); });
    ServiceOverlay::PushButton(d, "ReviewLater", "Later", {300, 110}, {0, -150}, [] { CloseShared(0); });
    ServiceOverlay::PushButton(d, "ReviewNever", "Never", {300, 110}, {340, -150}, [] { CloseShared(2); });
    dialog_ = d;
    return true;
}

void ReviewPrompt::CloseShared(int done) {
    if (auto& slot = Slot()) slot->Close(done);
}

// done: 0 later (ask again after as many new events), 1 rated, 2 never.
void ReviewPrompt::Close(int done) {
    GameObject* d = dialog_.get();
    // With no dialog open nothing is recorded, so a second tap cannot overwrite the first answer.
    if (!d) return;
    d->SetActive(false);
    d->scene()->Destroy(d);
    dialog_ = nullptr;
    PlayerPrefs::SetInt(kEventsKey, 0);
    if (done != 0) PlayerPrefs::SetInt(kDoneKey, done);
    // Saved before the store page opens, so the answer is stored even if the player does not come
    // back.
    PlayerPrefs::Save();
    if (done == 1) Application::OpenURL(storeAddress);
    // Moved out and cleared before the call: the callback may show the prompt again, and the new
    // onClosed_ must not be wiped afterwards.
    auto callback = std::move(onClosed_);
    onClosed_ = nullptr;
    if (callback) callback();
}

}  // namespace pl

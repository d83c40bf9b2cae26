/*
 * Runs one shared rewarded video through load, show, countdown and close. LoadAd starts a load
 * only from Idle or Closed, Show needs Loaded, and Advance counts down only while Showing, then
 * ends in Closed so that the next load is accepted. Events go through Queue, in the order in which
 * listeners should receive them. The overlay merely displays the countdown; secondsLeft_ decides
 * when the reward is due.
 */
#include "platform/services/RewardBasedVideoAd.h"

#include <cmath>

#include "platform/services/AdNetwork.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pl {
namespace {
std::shared_ptr<RewardBasedVideoAd>& Slot() {
    static std::shared_ptr<RewardBasedVideoAd> instance;
    return instance;
}
}  // namespace

std::shared_ptr<RewardBasedVideoAd> RewardBasedVideoAd::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_shared<RewardBasedVideoAd>();
        AdNetwork::Register(slot);
    }
    return slot;
}

// Releases only this reference; a caller that still holds the shared_ptr keeps the old object
// alive.
void RewardBasedVideoAd::Reset() { Slot().reset(); }

RewardBasedVideoAd::RewardBasedVideoAd() : AdObject(Kind::RewardedVideo, "") {}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
    AdNetwork::Record(kind(), "load", adUnitId);
    if (status_ != Status::Idle && status_ != Status::Closed) return;
    // Set only when the load is accepted, so a refused request does not change the unit that Show
    // records.
    loadingUnit_ = adUnitId;
    BeginLoad();
}

void RewardBasedVideoAd::Show() {
    AdNetwork::Record(kind(), "show", loadingUnit_);
    if (status_ != Status::Loaded) return;
    status_ = Status::Showing;
    secondsLeft_ = AdNetwork::settings().rewardedVideoSeconds;
    // Without a layer the video still counts down and rewards; ShowCountdown copes with a null
    // overlay.
    if (GameObject* layer = AdNetwork::Layer()) overlay_ = BuildOverlay(layer);
    Queue([this] { OnAdOpening.Raise(); });
    Queue([this] { OnAdStarted.Raise(); });
}

void RewardBasedVideoAd::Advance(float unscaledDelta) {
    if (status_ != Status::Showing) return;
    secondsLeft_ -= unscaledDelta;
    if (secondsLeft_ > 0) {
        ShowCountdown();
        return;
    }
    // Watched to the end: the reward comes first, then the video closes.
    secondsLeft_ = 0;
    // Closed is set before the events are queued, so a handler may call LoadAd for the next video
    // at once.
    status_ = Status::Closed;
    RemoveOverlay();
    // Read now and captured by value, so a later change of the settings does not alter a reward
    // already earned.
    Reward reward{AdNetwork::settings().rewardType, AdNetwork::settings().rewardAmount};
    Queue([this, reward] { OnAdRewarded.Raise(reward); });
    Queue([this] { OnAdClosed.Raise(); });
}

void RewardBasedVideoAd::ShowCountdown() {
    GameObject* o = overlay();
    GameObject* label = o ? o->Find("AdRewardedCountdown") : nullptr;
    // Rounded up, so 4.2 seconds reads 5 and the text does not reach 0 while the video still
    // plays.
    if (auto* t = label ? label->GetComponent<Text>() : nullptr)
        t->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
}

GameObject* RewardBasedVideoAd::BuildOverlay(GameObject* layer) {
    Image* body = ServiceOverlay::Panel(layer, "AdRewardedVideo", {1920, 1080}, {}, Color::rgb(0x101820));
    GameObject* o = body->gameObject();
    o->AddComponent<Button>()->AddListener(WhileAlive([this] { Tapped(); }));
    ServiceOverlay::Label(o, "AdRewardedLabel", "Rewarded video", {1600, 200}, {0, 60}, 120);
    ServiceOverlay::Label(o, "AdRewardedCountdown", "", {800, 100}, {960 - 420, 540 - 80}, 56);
    // Set before the return because ShowCountdown finds its label through overlay(); otherwise the
    // first text would stay empty until the next Advance.
    overlay_ = o;
    ShowCountdown();
    return o;
}

}  // namespace pl

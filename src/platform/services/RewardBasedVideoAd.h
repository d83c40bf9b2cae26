#pragma once
#include <memory>
#include <string>

#include "platform/services/AdEvent.h"
#include "platform/services/AdObject.h"
#include "platform/services/AdRequest.h"

namespace pl {

// What a watched rewarded video grants, as the ad unit reports it.
struct Reward {
    std::string type;
    double amount = 0;
};

// The service's single rewarded video. Shown, it plays for a countdown, then rewards and
// closes by itself; it must be loaded again before the next showing.
class RewardBasedVideoAd : public AdObject {
public:
    static std::shared_ptr<RewardBasedVideoAd> Instance();

    AdEvent<> OnAdStarted;
    AdEvent<Reward> OnAdRewarded;

    // A load while one is on its way, loaded or playing changes nothing.
    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return status_ == Status::Loaded; }
    void Show();
    // Seconds left before the reward while playing.
    float secondsLeft() const { return secondsLeft_; }

    // Forgets the instance (a fresh start of the application).
    static void Reset();

    RewardBasedVideoAd();

private:
    void Advance(float unscaledDelta) override;
    GameObject* BuildOverlay(GameObject* layer) override;
    void ShowCountdown();

    float secondsLeft_ = 0;
    std::string loadingUnit_;
};

}  // namespace pl

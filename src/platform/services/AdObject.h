#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/services/AdEvent.h"

namespace pl {

// What every advertisement of the advertising service shares: its ad unit, where it is in
// its load-and-show cycle, and the overlay it draws while on screen.
class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    enum class Kind { Banner, Interstitial, RewardedVideo };
    enum class Status { Idle, Loading, Loaded, Showing, Closed, Destroyed };

    virtual ~AdObject();
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    // The events every advertisement raises, from inside the frame loop.
    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the service's message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    Kind kind() const { return kind_; }
    const std::string& adUnitId() const { return adUnitId_; }
    Status status() const { return status_; }
    // The widgets it shows now, or nullptr.
    GameObject* overlay() const { return overlay_.get(); }

protected:
    AdObject(Kind kind, std::string adUnitId);
    // Starts a load that finishes, filled or not, after the service's load delay.
    void BeginLoad();
    // Hands an event to the service, which raises it inside the frame loop.
    void Queue(std::function<void()> raise);
    void RemoveOverlay();
    // A button handler that does nothing once this advertisement is gone.
    template <class F>
    std::function<void()> WhileAlive(F f) {
        return [w = weak_from_this(), f] {
            if (auto keep = w.lock()) f();
        };
    }

    // The load has finished: loaded, or back to idle with the service's message.
    void LoadFinished(const std::string& failure);
    // A tap on the advertisement: the advertiser's page opens over the game; nothing
    // leaves this machine.
    void Tapped();
    // Once per frame with the unscaled frame time.
    virtual void Advance(float) {}
    // Whether the ad should be on screen now; the service rebuilds a lost overlay (the
    // scene under it was replaced) with BuildOverlay.
    virtual bool WantsOverlay() const { return status_ == Status::Showing; }
    virtual GameObject* BuildOverlay(GameObject* layer) = 0;

    Status status_ = Status::Idle;
    Ref<GameObject> overlay_;

private:
    friend class AdNetwork;
    Kind kind_;
    std::string adUnitId_;
    float loadLeft_ = 0;
};

}  // namespace pl

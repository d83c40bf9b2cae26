#include "platform/services/AdObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/AdNetwork.h"

namespace pl {

AdObject::AdObject(Kind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}

AdObject::~AdObject() { RemoveOverlay(); }

void AdObject::BeginLoad() {
    status_ = Status::Loading;
    loadLeft_ = AdNetwork::settings().loadDelaySeconds;
}

void AdObject::LoadFinished(const std::string& failure) {
    if (failure.empty()) {
        status_ = Status::Loaded;
        Queue([this] { OnAdLoaded.Raise(); });
    } else {
        status_ = Status::Idle;
        Queue([this, failure] { OnAdFailedToLoad.Raise(failure); });
    }
}

// Interstitials and videos open as a page of their own; a banner opens one and comes back.
void AdObject::Tapped() {
    if (kind_ == Kind::Banner) Queue([this] { OnAdOpening.Raise(); });
    Queue([this] { OnAdLeavingApplication.Raise(); });
    if (kind_ == Kind::Banner) Queue([this] { OnAdClosed.Raise(); });
}

void AdObject::Queue(std::function<void()> raise) { AdNetwork::Queue(*this, std::move(raise)); }

void AdObject::RemoveOverlay() {
    // Without an engine there is no scene left to hold the overlay.
    if (!Engine::HasCurrent()) return;
    if (GameObject* o = overlay_.get(); o && o->scene()) {
        o->SetActive(false);  // gone from this very frame's drawing, not only from the next
        o->scene()->Destroy(o);
    }
    overlay_ = nullptr;
}

}  // namespace pl

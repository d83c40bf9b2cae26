/*
 * Runs a full-screen advertisement through one cycle: load, show, close. Each step is accepted
 * only from the status before it, and events are queued for the service's frame step, so handlers
 * never run inside these calls.
 */
#include "platform/services/InterstitialAd.h"

#include "platform/services/AdNetwork.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pl {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    auto ad = std::make_shared<InterstitialAd>(std::move(adUnitId));
    AdNetwork::Register(ad);
    AdNetwork::Record(Kind::Interstitial, "create", ad->adUnitId());
    return ad;
}

InterstitialAd::InterstitialAd(std::string adUnitId) : AdObject(Kind::Interstitial, std::move(adUnitId)) {}

void InterstitialAd::LoadAd(const AdRequest&) {
    AdNetwork::Record(kind(), "load", adUnitId());
    // Only a failed load returns to Idle, so a closed advertisement can't be loaded again; create
    // a new one.
    if (status_ != Status::Idle) return;  // loading, loaded, shown or destroyed
    BeginLoad();
}

void InterstitialAd::Show() {
    AdNetwork::Record(kind(), "show", adUnitId());
    if (status_ != Status::Loaded) return;
    status_ = Status::Showing;
    // Drawn at once to cover the game in this frame. Without a layer the status is still Showing,
    // and the frame step builds the overlay later.
    if (GameObject* layer = AdNetwork::Layer()) overlay_ = BuildOverlay(layer);
    Queue([this] { OnAdOpening.Raise(); });
}

void InterstitialAd::Close() {
    // A second press does nothing, so OnAdClosed is queued once.
    if (status_ != Status::Showing) return;
    status_ = Status::Closed;
    RemoveOverlay();
    Queue([this] { OnAdClosed.Raise(); });
}

void InterstitialAd::Destroy() {
    AdNetwork::Record(kind(), "destroy", adUnitId());
    // Destroying a showing advertisement removes it without queuing OnAdClosed.
    status_ = Status::Destroyed;
    RemoveOverlay();
}

GameObject* InterstitialAd::BuildOverlay(GameObject* layer) {
    // The whole canvas: it covers and shields the game until its close button is pressed.
    Image* body = ServiceOverlay::Panel(layer, "AdInterstitial", {1920, 1080}, {}, Color::rgb(0x1d1d1d));
    GameObject* o = body->gameObject();
    o->AddComponent<Button>()->AddListener(WhileAlive([this] { Tapped(); }));
    ServiceOverlay::Label(o, "AdInterstitialLabel", "Advertisement", {1600, 200}, {0, 60}, 120);
    ServiceOverlay::Label(o, "AdInterstitialNote", "A placeholder advertisement", {1600, 80}, {0, -80}, 48,
                          Color::rgb(0xbbbbbb));
    // Centred at (870, 450) with a size of 120, the button ends 30 units from the top and right
    // edges.
    ServiceOverlay::PushButton(o, "AdCloseButton", "X", {120, 120}, {960 - 90, 540 - 90},
                               WhileAlive([this] { Close(); }));
    return o;
}

}  // namespace pl

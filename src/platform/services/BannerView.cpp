/*
 * Implements a banner whose loading and showing are independent: LoadAd and Show may come in
 * either order, and the service's frame step draws it once both have taken effect. Each operation
 * is recorded with the service even when it changes nothing.
 */
#include "platform/services/BannerView.h"

#include "platform/core/Scene.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pl {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
    auto ad = std::make_shared<BannerView>(std::move(adUnitId), size, position);
    AdNetwork::Register(ad);
    AdNetwork::Record(Kind::Banner, "create", ad->adUnitId());
    return ad;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : AdObject(Kind::Banner, std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest&) {
    AdNetwork::Record(kind(), "load", adUnitId());
    // A failed load returns to Idle and may be tried again; a loading, loaded or destroyed banner
    // ignores the request.
    if (status_ != Status::Idle) return;
    BeginLoad();
}

void BannerView::Show() {
    AdNetwork::Record(kind(), "show", adUnitId());
    shown_ = true;  // drawn by the next frame step once loaded
}

void BannerView::Hide() {
    AdNetwork::Record(kind(), "hide", adUnitId());
    shown_ = false;
    // The status stays Loaded, so a later Show brings the banner back without a new load.
    RemoveOverlay();
}

void BannerView::Destroy() {
    AdNetwork::Record(kind(), "destroy", adUnitId());
    // Leaving Loading or Loaded also stops a pending load and keeps the frame step from rebuilding
    // the overlay.
    status_ = Status::Destroyed;
    RemoveOverlay();
}

GameObject* BannerView::BuildOverlay(GameObject* layer) {
    // Canvas units: the standard banner is 320×50 points, about 960×150 on the reference canvas.
    Vec2 extent = size_ == AdSize::Banner ? Vec2{960, 150} : Vec2{1920, 150};
    // Measured from the centre of a 1080-high canvas: a height of 150 gives 540 - 75 = 465, so a
    // top banner spans 390 to 540 and touches the edge.
    float y = (540 - extent.y / 2) * (position_ == AdPosition::Top ? 1.f : -1.f);
    Image* body = ServiceOverlay::Panel(layer, "AdBanner", extent, {0, y}, Color::rgb(0xf2f2f2));
    ServiceOverlay::Label(body->gameObject(), "AdBannerLabel", "Advertisement", extent, {}, 56, Color::rgb(0x555555));
    body->gameObject()->AddComponent<Button>()->AddListener(WhileAlive([this] { Tapped(); }));
    return body->gameObject();
}

}  // namespace pl

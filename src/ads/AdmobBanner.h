#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace pl { class BannerView; }

namespace pairlink {

// The banner at the top of the screen, requested and shown when its scene starts. It stays
// while this component lives.
class AdmobBanner : public pl::Component {
public:
    std::shared_ptr<pl::BannerView> bannerView;

    void Start() override;
    void RequestBanner();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
};

}  // namespace pairlink

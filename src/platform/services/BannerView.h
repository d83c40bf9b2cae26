#pragma once
#include <memory>
#include <string>

#include "platform/services/AdEvent.h"
#include "platform/services/AdObject.h"
#include "platform/services/AdRequest.h"

namespace pl {

// The service's banner sizes: the standard 320×50 banner, or one as wide as the screen.
enum class AdSize { Banner, SmartBanner };
enum class AdPosition { Top, Bottom };

// A banner advertisement at the top or bottom edge of the screen. It appears once it has
// loaded and been asked to show, and stays while this object lives and is not hidden.
class BannerView : public AdObject {
public:
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the service's message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool loaded() const { return loaded_; }
    // Drawn on the screen now.
    bool visible() const { return overlay() != nullptr; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    BannerView(std::string adUnitId, AdSize size, AdPosition position);

private:
    void LoadFinished(const std::string& failure) override;
    bool WantsOverlay() const override { return loaded_ && shown_ && status_ != Status::Destroyed; }
    GameObject* BuildOverlay(GameObject* layer) override;
    void Tapped();

    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool shown_ = false;
};

}  // namespace pl

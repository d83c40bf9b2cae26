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


    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool loaded() const { return status_ == Status::Loaded; }
    // Drawn on the screen now.
    bool visible() const { return overlay() != nullptr; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    BannerView(std::string adUnitId, AdSize size, AdPosition position);

private:
    bool WantsOverlay() const override { return status_ == Status::Loaded && shown_; }
    GameObject* BuildOverlay(GameObject* layer) override;

    AdSize size_;
    AdPosition position_;
    bool shown_ = false;
};

}  // namespace pl

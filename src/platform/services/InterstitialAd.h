#pragma once
#include <memory>
#include <string>

#include "platform/services/AdEvent.h"
#include "platform/services/AdObject.h"
#include "platform/services/AdRequest.h"

namespace pl {

// A full-screen advertisement that is loaded ahead and shown at a chosen moment. It shows
// once: after it closed, or after Destroy, it is never shown again.
class InterstitialAd : public AdObject {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);


    void LoadAd(const AdRequest& request);
    // Whether Show would put it on the screen now.
    bool IsLoaded() const { return status_ == Status::Loaded; }
    void Show();
    void Destroy();

    explicit InterstitialAd(std::string adUnitId);

private:
    GameObject* BuildOverlay(GameObject* layer) override;
    void Close();
};

}  // namespace pl

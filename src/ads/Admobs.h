#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace pl {
class InterstitialAd;
class RewardBasedVideoAd;
struct Reward;
}  // namespace pl

namespace pairlink {

// Interstitial and rewarded-video advertising of a scene. A watched rewarded video gives
// the player five hints; interstitials are prepared by AdsLoad and shown by Adview or by
// the level-finish controller.
class Admobs : public pl::Component {
public:
    // The service's single rewarded video.
    std::shared_ptr<pl::RewardBasedVideoAd> rewardBasedVideo;
    // This scene's interstitial: none until requested, replaced by each request.
    std::shared_ptr<pl::InterstitialAd> interstitial;

    void Start() override;

    void RequestRewardBasedVideo();
    // The watch-video button: shows the rewarded video when one has loaded, else nothing.
    void RewardShow();
    void RequestInterstitial();
    // Shows the interstitial when it has loaded, else nothing.
    void ShowAds();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const pl::Reward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();
};

}  // namespace pairlink

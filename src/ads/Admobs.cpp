/*
 * Runs two kinds of ad: a rewarded video that pays out hints, and an interstitial made anew for
 * each request. Start sets up the ad service, fetches the video object and asks for the first
 * video; closing a video asks for the next, so one is normally loading or ready. Interstitials
 * have no such cycle: a caller has to request one and later show it. Both show methods do nothing
 * while their ad is not loaded.
 */
#include "ads/Admobs.h"

#include "game/GameManager.h"
#include "platform/core/Compat.h"
#include "platform/core/Log.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MobileAds.h"
#include "platform/services/RewardBasedVideoAd.h"
#include "platform/services/SettingsFile.h"

namespace pairlink {
namespace {
// A reported amount as the service's own text form: 10 for 10.0, 2.5 for 2.5.
std::string AmountText(double amount) {
    return pl::compat::ShortestText(amount);
}
}  // namespace

void Admobs::Start() {
    // The service is initialised before any ad object is fetched or loaded.
    pl::MobileAds::Initialize(pl::SettingsFile::GetString("ads.applicationId"));
    rewardBasedVideo = pl::RewardBasedVideoAd::Instance();
    RequestRewardBasedVideo();
    auto& v = *rewardBasedVideo;
    v.OnAdLoaded.Add(this, [this] { HandleRewardBasedVideoLoaded(); });
    v.OnAdFailedToLoad.Add(this, [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); });
    v.OnAdOpening.Add(this, [this] { HandleRewardBasedVideoOpened(); });
    v.OnAdStarted.Add(this, [this] { HandleRewardBasedVideoStarted(); });
    v.OnAdRewarded.Add(this, [this](const pl::Reward& r) { HandleRewardBasedVideoRewarded(r); });
    v.OnAdClosed.Add(this, [this] { HandleRewardBasedVideoClosed(); });
    v.OnAdLeavingApplication.Add(this, [this] { HandleRewardBasedVideoLeftApplication(); });
}

void Admobs::RequestRewardBasedVideo() {
    if (!rewardBasedVideo) return;  // before the start step there is no video to load
    rewardBasedVideo->LoadAd(pl::AdRequest{}, pl::SettingsFile::GetString("ads.rewardedVideoUnitId"));
}

// Returns without a sign to the caller when no video is ready, and does not start a load either.
void Admobs::RewardShow() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

// Replaces the interstitial held so far with a new one. Its handlers are attached before LoadAd,
// so an event raised during the load is not missed.
void Admobs::RequestInterstitial() {
    interstitial = pl::InterstitialAd::Create(pl::SettingsFile::GetString("ads.interstitialUnitId"));
    auto& ad = *interstitial;
    ad.OnAdClosed.Add(this, [this] { HandleOnAdClosed(); });
    ad.OnAdLoaded.Add(this, [this] { HandleOnAdLoaded(); });
    ad.OnAdFailedToLoad.Add(this, [this](const std::string& m) { HandleOnAdFailedToLoad(m); });
    ad.OnAdOpening.Add(this, [this] { HandleOnAdOpened(); });
    ad.OnAdLeavingApplication.Add(this, [this] { HandleOnAdLeavingApplication(); });
    ad.LoadAd(pl::AdRequest{});
    pl::Log::Info("Leule");
}

// Safe to call before any request, when the pointer is still null; in that case nothing is shown
// or logged.
void Admobs::ShowAds() {
    if (!interstitial || !interstitial->IsLoaded()) return;
    interstitial->Show();
    pl::Log::Info("Showroi");
}

void Admobs::HandleOnAdLoaded() {}
void Admobs::HandleOnAdFailedToLoad(const std::string&) {}
void Admobs::HandleOnAdOpened() {}
void Admobs::HandleOnAdClosed() {
    // Shown once: the next interstitial comes from the next request.
    if (interstitial) interstitial->Destroy();
}
void Admobs::HandleOnAdLeavingApplication() {}

void Admobs::HandleRewardBasedVideoLoaded() {}

// No new load is started here, so after a failure the next video waits for another call to
// RequestRewardBasedVideo.
void Admobs::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    pl::Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void Admobs::HandleRewardBasedVideoOpened() { pl::Log::Info("HandleRewardBasedVideoOpened event received"); }
void Admobs::HandleRewardBasedVideoStarted() { pl::Log::Info("HandleRewardBasedVideoStarted event received"); }

void Admobs::HandleRewardBasedVideoRewarded(const pl::Reward& reward) {
    // The reported amount and type go to the log only and do not affect the grant.
    pl::Log::Info("User rewarded with: " + AmountText(reward.amount) + " " + reward.type);
    // The grant is the game's own: five hints, whatever the ad unit reports.
    if (GameManager* gm = GameManager::Instance.get()) gm->AddHints();
    else pl::Log::Error("No GameManager in this scene: the watched video's hints could not be given");
}

// Runs whether or not the video earned a reward, since the grant hangs on the rewarded event
// alone.
void Admobs::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void Admobs::HandleRewardBasedVideoLeftApplication() {
    pl::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace pairlink

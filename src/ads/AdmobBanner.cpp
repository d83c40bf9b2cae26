/*
 * Creates the banner from the unit id in the settings, ties its events to handlers that only write
 * to the log, then loads and shows it.
 */
#include "ads/AdmobBanner.h"

#include "platform/core/Log.h"
#include "platform/services/BannerView.h"
#include "platform/services/SettingsFile.h"

namespace pairlink {

void AdmobBanner::Start() { RequestBanner(); }

// Each call makes a new view and puts it in place of the one held in bannerView.
void AdmobBanner::RequestBanner() {
    bannerView = pl::BannerView::Create(pl::SettingsFile::GetString("ads.bannerUnitId"), pl::AdSize::Banner,
                                        pl::AdPosition::Top);
    auto& b = *bannerView;
    // The handlers are attached before LoadAd, so that an event raised during the load already
    // finds them.
    b.OnAdLoaded.Add(this, [this] { HandleOnAdLoaded(); });
    b.OnAdFailedToLoad.Add(this, [this](const std::string& m) { HandleOnAdFailedToLoad(m); });
    b.OnAdOpening.Add(this, [this] { HandleOnAdOpened(); });
    b.OnAdClosed.Add(this, [this] { HandleOnAdClosed(); });
    b.OnAdLeavingApplication.Add(this, [this] { HandleOnAdLeavingApplication(); });
    b.LoadAd(pl::AdRequest{});
    b.Show();
}

void AdmobBanner::HandleOnAdLoaded() { pl::Log::Info("HandleAdLoaded event received"); }

// A failed load is only logged; nothing here asks for another banner.
void AdmobBanner::HandleOnAdFailedToLoad(const std::string& message) {
    pl::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdmobBanner::HandleOnAdOpened() { pl::Log::Info("HandleAdOpened event received"); }
void AdmobBanner::HandleOnAdClosed() { pl::Log::Info("HandleAdClosed event received"); }
void AdmobBanner::HandleOnAdLeavingApplication() { pl::Log::Info("HandleAdLeavingApplication event received"); }

}  // namespace pairlink

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdObject.h"

namespace pl {

class GameObject;

// The advertising service behind BannerView, InterstitialAd and RewardBasedVideoAd. It
// behaves as a mobile one does, with nothing reaching a network: loads take a delay and
// fill or fail by the fill rate, shown advertisements are placeholder overlays, and every
// event is raised from a frame step of the active scene, never from another thread.
class AdNetwork {
public:
    // How the service behaves; read from the settings file ("adService.*") on first use,
    // and set directly by tests that want loads to succeed, fail or take time.
    struct Settings {
        float loadDelaySeconds = 1;    // real seconds from a load request to its result
        float fillRate = 1;            // share of loads that get an advertisement, 0..1
        float rewardedVideoSeconds = 5;  // how long a rewarded video plays before it rewards
        double rewardAmount = 10;      // what the ad unit reports as its reward
        std::string rewardType = "coins";
        std::string noFillMessage = "No fill";
    };
    static Settings& settings();

    // Every operation asked of the service, in order ("service", "banner", "interstitial"
    // or "rewardedVideo"; "initialize", "create", "load", "show", "hide", "destroy").
    struct Call {
        std::string ad;
        std::string operation;
        std::string id;  // application or ad-unit identifier
    };
    static const std::vector<Call>& calls();
    static int Count(std::string_view ad, std::string_view operation);

    static void Initialize(std::string applicationId);
    static bool initialized();
    static const std::string& applicationId();

    // The frame step: advances loads and countdowns, rebuilds lost overlays, then raises the
    // events queued before this step. Events queued while raising wait for the next frame.
    static void Step(float unscaledDelta);
    // The canvas the advertisements draw on, in the active scene.
    static GameObject* Layer();
    // Forgets every advertisement, call and setting (a fresh start of the application).
    static void Reset();
    // Whether an interstitial or a rewarded video covers the screen now.
    static bool FullScreenShowing();

    // Used by the advertisements themselves.
    static void Register(const std::shared_ptr<AdObject>& ad);
    static void Record(AdObject::Kind kind, std::string operation, std::string id);
    static void Queue(const AdObject& from, std::function<void()> raise);
    // Whether the next finished load gets an advertisement: exactly fillRate of them do,
    // spread evenly and the same on every run (no random generator is touched).
    static bool NextLoadFills();
    // Makes sure the active scene has the object whose frame step drives the service.
    static void EnsureDriver();
};

}  // namespace pl

/*
 * Simulates an advertising service that is driven by a component in the active scene.
 * Advertisements register here and hand over their events as closures; once per frame Step counts
 * down loads, decides which of them fill, builds missing overlays and then raises the queued
 * events. All of it works on one static state, which holds advertisements by weak reference, so
 * their owners decide how long they live. Initialize, Record and Queue each make sure that a
 * driver exists, since nothing here moves without one.
 */
#include "platform/services/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/RewardBasedVideoAd.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/services/SettingsFile.h"

namespace pl {
namespace {

// Drives the service from the frame loop of whichever scene is active.
class AdServiceDriver : public Component {
public:
    // Unscaled time keeps loads and countdowns running in real seconds when the game slows its own
    // clock.
    void Update() override { AdNetwork::Step(Time::unscaledDeltaTime()); }
};

struct Pending {
    // Weak, so a waiting event doesn't prolong the advertisement's life. The closures capture a
    // bare this, so Step must lock this before it calls raise.
    std::weak_ptr<const AdObject> from;
    std::function<void()> raise;
};

struct State {
    bool settingsRead = false;
    AdNetwork::Settings settings;
    std::vector<AdNetwork::Call> calls;
    std::string applicationId;
    bool initialized = false;
    std::vector<std::weak_ptr<AdObject>> ads;
    std::vector<Pending> queue;
    long loadsDecided = 0;
    Ref<GameObject> driver;
    long lastStepFrame = -1;
};
State& S() {
    static State s;
    return s;
}

const char* KindName(AdObject::Kind k) {
    switch (k) {
        case AdObject::Kind::Banner: return "banner";
        case AdObject::Kind::Interstitial: return "interstitial";
        case AdObject::Kind::RewardedVideo: return "rewardedVideo";
    }
    return "";
}
}  // namespace

AdNetwork::Settings& AdNetwork::settings() {
    auto& s = S();
    // The file is read once; values set through the returned reference then hold until Reset.
    if (!s.settingsRead) {
        s.settingsRead = true;
        Settings d;
        s.settings.loadDelaySeconds = static_cast<float>(SettingsFile::GetNumber("adService.loadDelaySeconds", d.loadDelaySeconds));
        s.settings.fillRate = static_cast<float>(SettingsFile::GetNumber("adService.fillRate", d.fillRate));
        s.settings.rewardedVideoSeconds =
            static_cast<float>(SettingsFile::GetNumber("adService.rewardedVideoSeconds", d.rewardedVideoSeconds));
        s.settings.rewardAmount = SettingsFile::GetNumber("adService.rewardAmount", d.rewardAmount);
        s.settings.rewardType = SettingsFile::GetString("adService.rewardType", d.rewardType);
        s.settings.noFillMessage = SettingsFile::GetString("adService.noFillMessage", d.noFillMessage);
    }
    return s.settings;
}

const std::vector<AdNetwork::Call>& AdNetwork::calls() { return S().calls; }

int AdNetwork::Count(std::string_view ad, std::string_view operation) {
    return static_cast<int>(std::count_if(S().calls.begin(), S().calls.end(), [&](const Call& c) {
        return c.ad == ad && c.operation == operation;
    }));
}

void AdNetwork::Initialize(std::string applicationId) {
    auto& s = S();
    // Recorded before the move below takes the identifier away.
    s.calls.push_back({"service", "initialize", applicationId});
    if (applicationId.empty()) Log::Error("Advertising service initialised without an application identifier");
    s.applicationId = std::move(applicationId);
    s.initialized = true;
    EnsureDriver();
}

bool AdNetwork::initialized() { return S().initialized; }
const std::string& AdNetwork::applicationId() { return S().applicationId; }

void AdNetwork::Register(const std::shared_ptr<AdObject>& ad) {
    auto& s = S();
    // Dead entries are dropped here, so the list doesn't grow with every advertisement ever
    // created.
    std::erase_if(s.ads, [](auto& w) { return w.expired(); });
    s.ads.push_back(ad);
}

void AdNetwork::Record(AdObject::Kind kind, std::string operation, std::string id) {
    S().calls.push_back({KindName(kind), std::move(operation), std::move(id)});
    EnsureDriver();
}

void AdNetwork::Queue(const AdObject& from, std::function<void()> raise) {
    // This needs an advertisement owned by a shared_ptr, as Create makes it; otherwise the weak
    // reference is empty and Step drops the event.
    S().queue.push_back({from.weak_from_this(), std::move(raise)});
    EnsureDriver();
}

bool AdNetwork::NextLoadFills() {
    // Settings can be changed directly, so a rate outside 0..1 is possible and is limited here.
    float rate = std::clamp(settings().fillRate, 0.0f, 1.0f);
    // n counts the loads decided before this one. At a rate of 0.5, n = 0 compares 1 > 0 and
    // fills, n = 1 compares 1 > 1 and fails, n = 2 compares 2 > 1 and fills.
    long n = S().loadsDecided++;
    // Load n fills when it carries the running total of fills past a whole number.
    return std::ceil((n + 1) * static_cast<double>(rate) - 1e-9) > std::ceil(n * static_cast<double>(rate) - 1e-9);
}

void AdNetwork::EnsureDriver() {
    auto& s = S();
    if (s.driver && !s.driver->destroyed()) return;
    // With no scene to hold the driver this gives up quietly; the next Initialize, Record or Queue
    // tries again.
    if (!Engine::HasCurrent() || !Engine::Current().activeScene()) return;
    Scene* scene = Engine::Current().activeScene();
    // Reset forgets the driver without destroying it, so the scene may still hold one. Adopting it
    // avoids adding a second.
    for (auto* root : scene->roots())
        if (!root->destroyed() && root->GetComponent<AdServiceDriver>()) {
            s.driver = root;
            return;
        }
    GameObject* o = scene->CreateObject("AdService");
    o->AddComponent<AdServiceDriver>();
    s.driver = o;
}

GameObject* AdNetwork::Layer() { return ServiceOverlay::Layer("AdCanvas", ServiceOverlay::kAdOrder); }

void AdNetwork::Step(float unscaledDelta) {
    auto& s = S();
    if (s.lastStepFrame == Time::frameCount()) return;  // one step per frame
    s.lastStepFrame = Time::frameCount();
    // The locked pointers keep these advertisements alive until the step ends, and walking a
    // separate list leaves s.ads free to change meanwhile.
    std::vector<std::shared_ptr<AdObject>> live;
    for (auto& w : s.ads)
        if (auto ad = w.lock()) live.push_back(std::move(ad));
    for (auto& ad : live) {
        // LoadFinished leaves the Loading state, so each load is decided once. Even a delay of
        // zero ends here and not inside the call that asked for the load.
        if (ad->status_ == AdObject::Status::Loading) {
            ad->loadLeft_ -= unscaledDelta;
            if (ad->loadLeft_ <= 0) {
                bool filled = NextLoadFills();
                // LoadFinished tells success from failure by whether this message is empty.
                ad->LoadFinished(filled ? std::string() : settings().noFillMessage);
            }
        }
        ad->Advance(unscaledDelta);
        // Checked after the load result, so a banner that has just loaded can appear in the same
        // step.
        if (ad->WantsOverlay() && !ad->overlay_) {
            if (GameObject* layer = Layer()) ad->overlay_ = ad->BuildOverlay(layer);
        }
    }
    // Taken out before the walk because handlers may queue more events; those wait for the next
    // step. Load results queued above are already included.
    auto due = std::move(s.queue);
    s.queue.clear();
    for (auto& p : due) {
        auto keep = p.from.lock();  // the advertisement stays alive while its handlers run
        if (keep) p.raise();
    }
}

bool AdNetwork::FullScreenShowing() {
    for (auto& w : S().ads)
        if (auto ad = w.lock())
            if (ad->kind() != AdObject::Kind::Banner && ad->status() == AdObject::Status::Showing) return true;
    return false;
}

void AdNetwork::Reset() {
    auto& s = S();
    s.queue.clear();
    s.ads.clear();
    s.calls.clear();
    s.applicationId.clear();
    s.initialized = false;
    // The next call of settings() reads the file again, and values set directly are lost.
    s.settingsRead = false;
    s.settings = Settings{};
    s.loadsDecided = 0;
    s.driver = nullptr;
    s.lastStepFrame = -1;
    RewardBasedVideoAd::Reset();
}

}  // namespace pl

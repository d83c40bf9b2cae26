/*
 * Puts the advertising components of a scene on one "Admobs" object and, for the play scene, ties
 * the rewarded video to its watch button.
 */
#include "scenes/AdsSetup.h"

#include "ads/AdmobBanner.h"
#include "ads/Admobs.h"
#include "ads/AdsLoad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace pairlink {

Admobs* AddAdvertising(pl::Scene& scene, AdsSetup setup) {
    auto* obj = scene.CreateObject("Admobs");
    auto* admobs = obj->AddComponent<Admobs>();
    if (setup.prepareInterstitial) obj->AddComponent<AdsLoad>()->Admob = admobs;
    if (setup.banner) obj->AddComponent<AdmobBanner>();
    return admobs;
}

Admobs* AddPlayAdvertising(pl::Scene& scene) {
    // The interstitial request stays at its default, off.
    Admobs* admobs = AddAdvertising(scene, {.banner = false});
    pl::GameObject* watch = scene.FindObject("WatchButton", true);
    auto* button = watch ? watch->GetComponent<pl::Button>() : nullptr;
    // Without the button the scene still gets its Admobs; the lack is only logged.
    if (!button) {
        pl::Log::Error("The play scene has no \"WatchButton\": the rewarded video cannot be offered");
        return admobs;
    }
    // The handle is looked up at each press, so a press after the Admobs is gone does nothing.
    button->AddListener([ref = pl::Ref<Admobs>(admobs)] {
        if (Admobs* a = ref.get()) a->RewardShow();
    });
    return admobs;
}

}  // namespace pairlink

#include "scenes/AdsSetup.h"

#include "ads/AdmobBanner.h"
#include "ads/Admobs.h"
#include "ads/AdsLoad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace pairlink {

Admobs* AddAdvertising(pl::Scene& scene, AdsSetup setup) {
    auto* obj = scene.CreateObject("Admobs");
    auto* admobs = obj->AddComponent<Admobs>();
    if (setup.prepareInterstitial) obj->AddComponent<AdsLoad>()->Admob = admobs;
    if (setup.banner) obj->AddComponent<AdmobBanner>();
    return admobs;
}

}  // namespace pairlink

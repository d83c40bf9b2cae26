#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pairlink {

class Admobs;

// Prepares an interstitial when its scene starts, for a later ShowAds in the same scene.
class AdsLoad : public pl::Component {
public:
    pl::Ref<Admobs> Admob;  // designer-set: the scene's Admobs
    void Start() override;
};

}  // namespace pairlink

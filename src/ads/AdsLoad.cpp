/*
 * Requests the interstitial at scene start; an unset Admob skips it.
 */
#include "ads/AdsLoad.h"

#include "ads/Admobs.h"

namespace pairlink {

void AdsLoad::Start() {
    if (Admobs* a = Admob.get()) a->RequestInterstitial();
}

}  // namespace pairlink

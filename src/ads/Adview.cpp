/*
 * Counts this start before asking for the review prompt, so the count includes it; without an
 * Admobs only the advert is skipped.
 */
#include "ads/Adview.h"

#include "ads/Admobs.h"
#include "platform/core/Log.h"
#include "platform/services/ReviewPrompt.h"

namespace pairlink {

void Adview::Start() {
    auto& prompt = pl::ReviewPrompt::Instance();
    prompt.IncrementEventCount();
    if (Admobs* a = admobs.get()) a->ShowAds();
    prompt.ShowIfConditionsMet([] { pl::Log::Info("Popup Closed -> Resume Game"); });
}

}  // namespace pairlink

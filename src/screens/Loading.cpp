#include "screens/Loading.h"

#include "platform/ui/Text.h"

namespace pairlink {

void Loading::Start() { StartCoroutine(LoadingCo()); }

namespace {
constexpr const char* kSteps[] = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
}

pl::Task Loading::LoadingCo() {
    for (const char* step : kSteps) {
        if (auto* t = text.get()) t->text = step;
        co_await pl::WaitSeconds(time);
    }
    // A fresh cycle rather than a loop, so a changed `time` applies from the next cycle on.
    StartCoroutine(LoadingCo());
}

}  // namespace pairlink

/*
 * Polls ShouldStart each frame until it is true, then pulses the text while a coroutine waits and
 * loads.
 */
#include "screens/LoadingScreen.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace pairlink {

float LoadingScreen::PulseAlpha(double t) {
    // At t = 3.5 the remainder is 1.5, its distance from 1 is 0.5, so alpha is 0.5.
    return static_cast<float>(1 - std::fabs(std::fmod(t, 2.0) - 1));
}

void LoadingScreen::Update() {
    if (!loadScene && ShouldStart()) {
        // Latched before the coroutine starts, so the sequence runs once.
        loadScene = true;
        if (auto* t = loadingText.get()) t->text = "Loading...";
        StartCoroutine(LoadNewScene());
    }
    if (loadScene)
        if (auto* t = loadingText.get()) t->color.a = PulseAlpha(pl::Time::time());
}

pl::Task LoadingScreen::LoadNewScene() {
    std::string scene = SceneToLoad();
    if (scene.empty()) co_return;
    co_await pl::WaitSeconds(kShowSeconds);
    auto op = pl::Engine::Current().LoadSceneAsync(scene);
    while (!op->isDone) co_await pl::NextFrame();
}

}  // namespace pairlink

#include "platform/backend/web/WebRunner.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

#include "platform/backend/web/IdbPrefs.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace pl {
namespace {

// Tells the page (its loading bar, and the browser tests) that the game has drawn.
EM_JS(void, pl_web_first_frame, (), {
    Module.pairlinkFirstFrame = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
});

// A frame that comes after a longer gap (a stall, a debugger) counts as this long.
constexpr double kLongestFrame = 0.25;

}  // namespace

WebRunner::WebRunner(const Options& options) : options_(options) {
    if (!canvas_.ok()) return;
    step_.Open({options.audio, false, {}});
}

void WebRunner::Start() { emscripten_set_main_loop_arg(Loop, this, 0, false); }

void WebRunner::Loop(void* self) { static_cast<WebRunner*>(self)->Frame(); }

void WebRunner::Frame() {
    const double now = emscripten_get_now() / 1000.0;
    if (canvas_.hidden() || canvas_.contextLost()) {
        last_ = -1;  // the time away is not game time
        return;
    }
    // The game never runs ahead of a write the browser has not confirmed.
    if (IdbPrefs::PendingWrites() > 0) return;
    // The browser calls at the screen's rate; the game steps at its own.
    const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    if (last_ >= 0 && now - last_ < 1.0 / fps - 0.004) return;
    const double delta = last_ < 0 ? 1.0 / fps : std::min(now - last_, kLongestFrame);
    last_ = now;

    canvas_.UpdateSize();
    if (canvas_.TakeRestored()) step_.RebuildGpu();
    canvas_.DeliverInput();
    step_.Run(static_cast<float>(delta));
    if (frames_++ == 0) pl_web_first_frame();
    if (options_.afterFrame) options_.afterFrame();
    if (engine().quitRequested()) {
        Log::Info("The game asked to quit: the page stays as it is");
        emscripten_cancel_main_loop();
    }
}

}  // namespace pl

#include "platform/backend/desktop/DesktopRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/backend/shared/GlRenderer.h"
#include "platform/backend/shared/ScriptPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace pl {
namespace {
volatile std::sig_atomic_t stopRequested = 0;
}

void DesktopRunner::RequestStop() { stopRequested = 1; }

DesktopRunner::DesktopRunner(const Options& options) : window_(std::make_unique<GlfwWindow>(options.window)) {
    if (!window_->ok()) return;
    step_.Open({options.audio, options.quietAudio, options.atlasDir});
    // Pacing is ours (see Run); the swap never waits for the screen.
    window_->SetSwapInterval(0);
}

DesktopRunner::~DesktopRunner() = default;

bool DesktopRunner::audioOk() const { return step_.audioOk(); }

bool DesktopRunner::ok() const { return window_ && window_->ok() && step_.ok(); }

void DesktopRunner::Frame(float delta, const std::function<void()>& beforeTick, const std::function<void()>& afterDraw) {
    window_->PollEvents();
    int w = 0, h = 0;
    window_->FramebufferSize(w, h);
    Screen::SetSize(w, h);
    step_.Run(delta, beforeTick, afterDraw);
    window_->SwapBuffers();
}

int DesktopRunner::Run() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    auto next = last;
    long frames = 0;
    while (!window_->ShouldClose() && !engine().quitRequested() && !stopRequested) {
        // Minimised: no game time passes and nothing is drawn.
        if (window_->Iconified()) {
            window_->WaitEvents(0.25);
            last = next = Clock::now();
            continue;
        }
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        const auto now = Clock::now();
        const float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame(delta);
        ++frames;
        next += period;
        const auto after = Clock::now();
        if (next < after - period) next = after;  // fell behind: don't race to catch up
        std::this_thread::sleep_until(next);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    char line[96];
    std::snprintf(line, sizeof line, "%ld frames in %.1f s (%.1f per second)", frames, seconds, seconds > 0 ? frames / seconds : 0);
    Log::Info(line);
    return 0;
}

int DesktopRunner::RunScript(const Script& script, float fixedDelta) {
    ScriptPlayer player(script);
    double now = 0;
    while (!player.quit() && !player.finished() && !window_->ShouldClose() && !engine().quitRequested() && !stopRequested) {
        Frame(
            fixedDelta, [&] { player.BeforeFrame(now); },
            [&] {
                for (const std::string& path : player.AfterFrame(now)) {
                    if (!SaveScreenshot(path)) continue;
                    if (onScreenshot) onScreenshot(path);
                }
            });
        now += fixedDelta;
    }
    return player.failures() == 0 ? 0 : 1;
}

bool DesktopRunner::SaveScreenshot(const std::string& path) {
    return gfx::GlRenderer::SaveScreenshot(path, Screen::width(), Screen::height());
}

}  // namespace pl

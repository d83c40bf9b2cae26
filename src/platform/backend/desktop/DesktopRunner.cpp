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
#include "platform/services/Application.h"

namespace pl {
namespace {
volatile std::sig_atomic_t stopRequested = 0;
// Taken while the program's statics start, just before main: the start of the game's clock
// for the first-frame line in the log.
const auto processStart = std::chrono::steady_clock::now();
double MillisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}

void DesktopRunner::RequestStop() { stopRequested = 1; }

DesktopRunner::DesktopRunner(const Options& options) {
    // The pictures start decoding while the driver makes the window and its context.
    step_.Prepare({options.audio, options.quietAudio, options.atlasDir});
    // Connecting to the window system counts as making the window, wherever it happened.
    const double connectedBefore = GlfwWindow::ConnectMilliseconds();
    const auto windowStart = std::chrono::steady_clock::now();
    window_ = std::make_unique<GlfwWindow>(options.window);
    windowMilliseconds_ = MillisecondsSince(windowStart) + connectedBefore;
    if (!window_->ok()) return;
    step_.Open({options.audio, options.quietAudio, options.atlasDir});
    // Pacing is ours (see Run); the swap never waits for the screen.
    window_->SetSwapInterval(0);
}

// The engine, the sound and the GPU side go while the window's GL context still lives.
DesktopRunner::~DesktopRunner() { step_.Close(); }

bool DesktopRunner::audioOk() const { return step_.audioOk(); }

bool DesktopRunner::ok() const { return window_ && window_->ok() && step_.ok(); }

void DesktopRunner::Frame(float delta, const std::function<void()>& beforeTick, const std::function<void()>& afterDraw) {
    window_->PollEvents();
    int w = 0, h = 0;
    window_->FramebufferSize(w, h);
    Screen::SetSize(w, h);
    if (!step_.Run(delta, beforeTick, afterDraw, window_->TakeRefreshRequest())) return;
    ++framesDrawn_;
    const double handed = firstFrameShown_ ? 0 : MillisecondsSince(processStart);
    window_->SwapBuffers();
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        // The window and its GL context are the driver's time; the rest up to the frame
        // handed to the window is the game's own. The swap is the driver's drawing.
        const double shown = MillisecondsSince(processStart);
        char line[200];
        std::snprintf(line, sizeof line,
                      "First frame handed to the window %.0f ms after start (window and GL context %.0f ms, the game's own "
                      "%.0f ms), shown at %.0f ms",
                      handed, windowMilliseconds_, handed - windowMilliseconds_, shown);
        Log::Info(line);
    }
}

int DesktopRunner::Run() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    auto next = last;
    long frames = 0;
    framesDrawn_ = 0;
    step_.SetDrawOnlyChanges(true);
    bool hidden = false;
    while (!window_->ShouldClose() && !engine().quitRequested() && !stopRequested) {
        // Minimised: no game time passes and nothing is drawn.
        if (window_->Iconified()) {
            if (!hidden) Application::NotifySuspend();
            hidden = true;
            window_->WaitEvents(0.25);
            last = next = Clock::now();
            continue;
        }
        hidden = false;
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
    Application::NotifySuspend();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    char line[128];
    std::snprintf(line, sizeof line, "%ld frames in %.1f s (%.1f per second), %ld of them drawn", frames, seconds,
                  seconds > 0 ? frames / seconds : 0, framesDrawn_);
    Log::Info(line);
    return 0;
}

int DesktopRunner::RunScript(const Script& script, float fixedDelta) {
    ScriptPlayer player(script);
    step_.SetDrawOnlyChanges(false);  // every frame drawn: screenshots read the frame just drawn
    double now = 0;
    int failedShots = 0;  // a screenshot that could not be written fails the run
    while (!player.quit() && !player.finished() && !window_->ShouldClose() && !engine().quitRequested() && !stopRequested) {
        Frame(
            fixedDelta,
            [&] {
                player.BeforeFrame(now);
                if (auto size = player.TakeResize()) Resize(size->first, size->second);
            },
            [&] {
                for (const std::string& path : player.AfterFrame(now)) {
                    if (!SaveScreenshot(path)) {
                        ++failedShots;
                        continue;
                    }
                    if (onScreenshot) onScreenshot(path);
                }
            });
        now += fixedDelta;
    }
    Application::NotifySuspend();
    return player.failures() == 0 && failedShots == 0 ? 0 : 1;
}

void DesktopRunner::Resize(int width, int height) {
    window_->SetSize(width, height);
    // The window system may answer later; the canvas follows what the next frames report.
    int w = 0, h = 0;
    window_->FramebufferSize(w, h);
    Screen::SetSize(w, h);
}

bool DesktopRunner::SaveScreenshot(const std::string& path) {
    return gfx::GlRenderer::SaveScreenshot(path, Screen::width(), Screen::height());
}

}  // namespace pl

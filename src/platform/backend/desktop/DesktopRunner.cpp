#include "platform/backend/desktop/DesktopRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/backend/desktop/AlAudioOutput.h"
#include "platform/backend/desktop/DrawListBatcher.h"
#include "platform/backend/desktop/GlRenderer.h"
#include "platform/backend/desktop/RenderAssets.h"
#include "platform/backend/desktop/ScriptPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyboardNavigator.h"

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
    assets_ = std::make_unique<gfx::RenderAssets>();
    gfx::AssetPaths paths;
    paths.atlasDir = options.atlasDir.empty() ? gfx::AssetPaths::DefaultAtlasDir() : options.atlasDir;
    paths.glyphDir = gfx::AssetPaths::DefaultGlyphDir();
    assets_->Prepare(paths);
    // Connecting to the window system counts as making the window, wherever it happened.
    const double connectedBefore = GlfwWindow::ConnectMilliseconds();
    const auto windowStart = std::chrono::steady_clock::now();
    window_ = std::make_unique<GlfwWindow>(options.window);
    windowMilliseconds_ = MillisecondsSince(windowStart) + connectedBefore;
    ui::EventSystem::Reset();
    engine_ = std::make_unique<Engine>();
    if (!window_->ok()) return;
    Log::Info("OpenGL ES " + gfx::GlRenderer::Describe());
    renderer_ = std::make_unique<gfx::GlRenderer>();
    assets_->Load(paths, gfx::GlRenderer::MaxTextureSize(), [this](gfx::TextureBook& book) { renderer_->Upload(book); });
    batcher_ = std::make_unique<gfx::DrawListBatcher>(*assets_);
    renderer_->Upload(assets_->book());
    if (options.audio) audio_ = std::make_unique<AlAudioOutput>(options.quietAudio);
    // Pacing is ours (see Run); the swap never waits for the screen.
    window_->SetSwapInterval(0);
}

DesktopRunner::~DesktopRunner() {
    // The engine's scene goes before the sound output, which goes before the GL context.
    engine_.reset();
    audio_.reset();
    renderer_.reset();
    window_.reset();
}

bool DesktopRunner::audioOk() const { return audio_ && audio_->ok(); }

bool DesktopRunner::ok() const { return window_ && window_->ok() && renderer_ && renderer_->ok(); }

bool DesktopRunner::Draw() {
    const gfx::RenderView view = gfx::RenderView::Current();
    batcher_->Build(engine_->drawList(), view, frame_);
    // Letters met for the first time were baked while building; send them before drawing.
    renderer_->Upload(assets_->book());
    // Nothing on the screen changed (a still home screen, a paused game): the window keeps
    // showing the last picture and the GPU, and the battery, rest.
    const bool refresh = window_->TakeRefreshRequest();
    const bool sameView = view.centre == drawnView_.centre && view.halfWidth == drawnView_.halfWidth &&
                          view.halfHeight == drawnView_.halfHeight && view.framebufferWidth == drawnView_.framebufferWidth &&
                          view.framebufferHeight == drawnView_.framebufferHeight && view.viewport.x == drawnView_.viewport.x &&
                          view.viewport.y == drawnView_.viewport.y && view.viewport.w == drawnView_.viewport.w &&
                          view.viewport.h == drawnView_.viewport.h;
    if (drawOnlyChanges_ && !refresh && drawnOnce_ && sameView && frame_.SameAs(drawn_)) return false;
    renderer_->Draw(frame_, view);
    drawn_.CopyFrom(frame_);
    drawnView_ = view;
    drawnOnce_ = true;
    return true;
}

void DesktopRunner::Frame(float delta, const std::function<void()>& beforeTick, const std::function<void()>& afterDraw) {
    window_->PollEvents();
    int w = 0, h = 0;
    window_->FramebufferSize(w, h);
    Screen::SetSize(w, h);
    if (beforeTick) beforeTick();
    engine_->Tick(delta);
    Input::BeginFrame();
    // Every scene gets the keyboard cursor, whoever built it.
    if (Scene* scene = engine_->activeScene(); scene && !navigator_) navigator_ = KeyboardNavigator::Install(*scene);
    if (audio_) audio_->Sync();
    if (!Draw()) return;
    ++framesDrawn_;
    if (afterDraw) afterDraw();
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
    drawOnlyChanges_ = true;
    while (!window_->ShouldClose() && !engine_->quitRequested() && !stopRequested) {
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
    char line[128];
    std::snprintf(line, sizeof line, "%ld frames in %.1f s (%.1f per second), %ld of them drawn", frames, seconds,
                  seconds > 0 ? frames / seconds : 0, framesDrawn_);
    Log::Info(line);
    return 0;
}

int DesktopRunner::RunScript(const Script& script, float fixedDelta) {
    ScriptPlayer player(script);
    drawOnlyChanges_ = false;  // every frame drawn: screenshots read the frame just drawn
    double now = 0;
    int failedShots = 0;  // a screenshot that could not be written fails the run
    while (!player.quit() && !player.finished() && !window_->ShouldClose() && !engine_->quitRequested() && !stopRequested) {
        Frame(
            fixedDelta, [&] { player.BeforeFrame(now); },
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
    return player.failures() == 0 && failedShots == 0 ? 0 : 1;
}

bool DesktopRunner::SaveScreenshot(const std::string& path) {
    return gfx::GlRenderer::SaveScreenshot(path, Screen::width(), Screen::height());
}

}  // namespace pl

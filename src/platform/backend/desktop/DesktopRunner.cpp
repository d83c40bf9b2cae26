#include "platform/backend/desktop/DesktopRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/EngineSubsystems.h"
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
#include "platform/render/DrawSubsystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyboardNavigator.h"

namespace pl {
namespace {
volatile std::sig_atomic_t stopRequested = 0;
}

void DesktopRunner::RequestStop() { stopRequested = 1; }

DesktopRunner::DesktopRunner(const Options& options) {
    window_ = std::make_unique<GlfwWindow>(options.window);
    ui::EventSystem::Reset();
    engine_ = std::make_unique<Engine>();
    draw_ = &RegisterEngineSubsystems(*engine_);
    if (!window_->ok()) return;
    Log::Info("OpenGL ES " + gfx::GlRenderer::Describe());
    renderer_ = std::make_unique<gfx::GlRenderer>();
    assets_ = std::make_unique<gfx::RenderAssets>();
    gfx::AssetPaths paths;
    paths.atlasDir = options.atlasDir.empty() ? gfx::AssetPaths::DefaultAtlasDir() : options.atlasDir;
    assets_->Load(paths, gfx::GlRenderer::MaxTextureSize());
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

void DesktopRunner::Draw() {
    const gfx::RenderView view = gfx::RenderView::Current();
    batcher_->Build(draw_->drawList(), view, frame_);
    // Letters met for the first time were baked while building; send them before drawing.
    renderer_->Upload(assets_->book());
    renderer_->Draw(frame_, view);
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
    Draw();
    if (afterDraw) afterDraw();
    window_->SwapBuffers();
}

int DesktopRunner::Run() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    auto next = last;
    long frames = 0;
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
    char line[96];
    std::snprintf(line, sizeof line, "%ld frames in %.1f s (%.1f per second)", frames, seconds, seconds > 0 ? frames / seconds : 0);
    Log::Info(line);
    return 0;
}

int DesktopRunner::RunScript(const Script& script, float fixedDelta) {
    ScriptPlayer player(script);
    double now = 0;
    while (!player.quit() && !player.finished() && !window_->ShouldClose() && !engine_->quitRequested() && !stopRequested) {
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

#include "platform/backend/shared/FrameStep.h"

#include "platform/backend/shared/AlAudioOutput.h"
#include "platform/backend/shared/DrawListBatcher.h"
#include "platform/backend/shared/GlRenderer.h"
#include "platform/backend/shared/RenderAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyboardNavigator.h"

namespace pl {

FrameStep::FrameStep() {
    ui::EventSystem::Reset();
    engine_ = std::make_unique<Engine>();
}

FrameStep::~FrameStep() {
    // The engine's scene goes before the sound output, which goes before the GPU side.
    engine_.reset();
    audio_.reset();
    renderer_.reset();
}

void FrameStep::Open(const Options& options) {
    Log::Info("OpenGL ES " + gfx::GlRenderer::Describe());
    renderer_ = std::make_unique<gfx::GlRenderer>();
    assets_ = std::make_unique<gfx::RenderAssets>();
    gfx::AssetPaths paths;
    paths.atlasDir = options.atlasDir.empty() ? gfx::AssetPaths::DefaultAtlasDir() : options.atlasDir;
    assets_->Load(paths, gfx::GlRenderer::MaxTextureSize());
    batcher_ = std::make_unique<gfx::DrawListBatcher>(*assets_);
    renderer_->Upload(assets_->book());
    if (options.audio) audio_ = std::make_unique<AlAudioOutput>(options.quietAudio);
}

bool FrameStep::ok() const { return renderer_ && renderer_->ok(); }

bool FrameStep::audioOk() const { return audio_ && audio_->ok(); }

void FrameStep::RebuildGpu() {
    if (!assets_) return;
    renderer_ = std::make_unique<gfx::GlRenderer>();
    renderer_->Upload(assets_->book());
}

void FrameStep::Draw() {
    const gfx::RenderView view = gfx::RenderView::Current();
    batcher_->Build(engine_->drawList(), view, frame_);
    // Letters met for the first time were baked while building; send them before drawing.
    renderer_->Upload(assets_->book());
    renderer_->Draw(frame_, view);
}

void FrameStep::Run(float delta, const std::function<void()>& beforeTick, const std::function<void()>& afterDraw) {
    if (beforeTick) beforeTick();
    engine_->Tick(delta);
    Input::BeginFrame();
    // Every scene gets the keyboard cursor, whoever built it.
    if (Scene* scene = engine_->activeScene(); scene && !navigator_) navigator_ = KeyboardNavigator::Install(*scene);
    if (audio_) audio_->Sync();
    if (ok()) Draw();
    if (afterDraw) afterDraw();
}

}  // namespace pl

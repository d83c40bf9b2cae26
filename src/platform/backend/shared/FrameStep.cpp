#include "platform/backend/shared/FrameStep.h"

#include "platform/backend/shared/AlAudioOutput.h"
#include "platform/backend/shared/DrawListBatcher.h"
#include "platform/backend/shared/GlRenderer.h"
#include "platform/backend/shared/RenderAssets.h"
#include "platform/EngineSubsystems.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawSubsystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyboardNavigator.h"

namespace pl {

FrameStep::FrameStep() {
    ui::EventSystem::Reset();
    engine_ = std::make_unique<Engine>();
    draw_ = &RegisterEngineSubsystems(*engine_);
}

FrameStep::~FrameStep() { Close(); }

void FrameStep::Close() {
    // The engine's scene goes before the sound output, which goes before the GPU side.
    engine_.reset();
    audio_.reset();
    renderer_.reset();
}

namespace {
gfx::AssetPaths PathsFor(const std::string& atlasDir) {
    gfx::AssetPaths paths;
    paths.atlasDir = atlasDir.empty() ? gfx::AssetPaths::DefaultAtlasDir() : atlasDir;
    paths.glyphDir = gfx::AssetPaths::DefaultGlyphDir();
    return paths;
}
}  // namespace

void FrameStep::Prepare(const Options& options) {
    atlasDir_ = options.atlasDir;
    assets_ = std::make_unique<gfx::RenderAssets>();
    assets_->Prepare(PathsFor(atlasDir_));
}

void FrameStep::Open(const Options& options) {
    if (!assets_) Prepare(options);
    Log::Info("OpenGL ES " + gfx::GlRenderer::Describe());
    renderer_ = std::make_unique<gfx::GlRenderer>();
    // Each picture goes to the GPU as soon as it is decoded and leaves memory before the next.
    assets_->Load(PathsFor(atlasDir_), gfx::GlRenderer::MaxTextureSize(), [this](gfx::TextureBook& book) { renderer_->Upload(book); });
    batcher_ = std::make_unique<gfx::DrawListBatcher>(*assets_);
    renderer_->Upload(assets_->book());
    if (options.audio) audio_ = std::make_unique<AlAudioOutput>(options.quietAudio);
}

bool FrameStep::ok() const { return renderer_ && renderer_->ok(); }

bool FrameStep::audioOk() const { return audio_ && audio_->ok(); }

void FrameStep::RebuildGpu() {
    if (!assets_) return;
    renderer_ = std::make_unique<gfx::GlRenderer>();
    if (!assets_->Resend([this](gfx::TextureBook& book) { renderer_->Upload(book); }))
        Log::Error("The pictures could not be read again after the GPU lost them");
    renderer_->Upload(assets_->book());
    drawnOnce_ = false;
}

bool FrameStep::Draw(bool refresh) {
    const gfx::RenderView view = gfx::RenderView::Current();
    batcher_->Build(draw_->drawList(), view, frame_);
    // Letters met for the first time were baked while building; send them before drawing.
    renderer_->Upload(assets_->book());
    // Nothing on the screen changed (a still home screen, a paused game): the window keeps
    // showing the last picture and the GPU, and the battery, rest.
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

bool FrameStep::Run(float delta, const std::function<void()>& beforeTick, const std::function<void()>& afterDraw, bool refresh) {
    if (beforeTick) beforeTick();
    engine_->Tick(delta);
    Input::BeginFrame();
    // Every scene gets the keyboard cursor, whoever built it.
    if (Scene* scene = engine_->activeScene(); scene && !navigator_) navigator_ = KeyboardNavigator::Install(*scene);
    if (audio_) audio_->Sync();
    if (!ok() || !Draw(refresh)) return false;
    if (afterDraw) afterDraw();
    return true;
}

}  // namespace pl

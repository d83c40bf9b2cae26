#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/shared/RenderFrame.h"
#include "platform/backend/shared/RenderView.h"
#include "platform/core/Handle.h"

namespace pl {

class Engine;
class DrawSubsystem;
class AlAudioOutput;
class KeyboardNavigator;
namespace gfx {
class RenderAssets;
class DrawListBatcher;
class GlRenderer;
}  // namespace gfx

// One frame of the game in a window, the same on the desktop and in the browser: the
// engine's tick, the keyboard cursor, the sound output and the drawing. The backend polls
// its input and sets the screen size before calling Run, and shows the frame after it.
class FrameStep {
public:
    struct Options {
        bool audio = true;
        bool quietAudio = false;  // the sound library's own complaints stay off the terminal
        std::string atlasDir;  // empty: the generated atlases next to the game's data
    };

    FrameStep();
    ~FrameStep();
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

    // What needs no GPU (the atlases' descriptions, the fonts), with the largest picture
    // decoding in the background: a backend calls it before making its window so that the
    // work overlaps. Open does it itself otherwise.
    void Prepare(const Options& options);
    // Loads the pictures and letters and opens the GPU side; needs a current GL context.
    void Open(const Options& options);
    // Ends the engine, the sound and the GPU side while the GL context still lives.
    void Close();
    bool ok() const;
    bool audioOk() const;
    Engine& engine() { return *engine_; }

    // One frame of `delta` seconds: the engine's tick, sound, drawing. With drawOnlyChanges
    // set, a frame the same as the last one drawn is not drawn again (unless `refresh`, the
    // window system asking for one); afterDraw runs only when a frame was drawn. True when
    // one was.
    bool Run(float delta, const std::function<void()>& beforeTick = {}, const std::function<void()>& afterDraw = {},
             bool refresh = false);
    void SetDrawOnlyChanges(bool on) { drawOnlyChanges_ = on; }
    // The GL context was lost and a new one made: a fresh renderer gets every texture page
    // again, read from the files (the pages keep no copy once sent).
    void RebuildGpu();
    const gfx::RenderFrame& lastFrame() const { return frame_; }

private:
    bool Draw(bool refresh);

    std::unique_ptr<Engine> engine_;
    DrawSubsystem* draw_ = nullptr;  // owned by the engine
    std::unique_ptr<gfx::RenderAssets> assets_;
    std::unique_ptr<gfx::DrawListBatcher> batcher_;
    std::unique_ptr<gfx::GlRenderer> renderer_;
    std::unique_ptr<AlAudioOutput> audio_;
    gfx::RenderFrame frame_;
    gfx::RenderFrame drawn_;  // the last frame drawn, kept to see whether the next differs
    gfx::RenderView drawnView_;
    bool drawnOnce_ = false;
    bool drawOnlyChanges_ = false;
    std::string atlasDir_;
    Ref<KeyboardNavigator> navigator_;  // the active scene's; none after a scene change
};

}  // namespace pl

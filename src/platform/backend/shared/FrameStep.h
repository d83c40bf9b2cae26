#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/shared/RenderFrame.h"
#include "platform/core/Handle.h"

namespace pl {

class Engine;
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

    // Loads the pictures and letters and opens the GPU side; needs a current GL context.
    void Open(const Options& options);
    bool ok() const;
    bool audioOk() const;
    Engine& engine() { return *engine_; }

    // One frame of `delta` seconds: the engine's tick, sound, drawing.
    void Run(float delta, const std::function<void()>& beforeTick = {}, const std::function<void()>& afterDraw = {});
    // The GL context was lost and a new one made: a fresh renderer re-sends every texture
    // page from the copies kept in memory.
    void RebuildGpu();
    const gfx::RenderFrame& lastFrame() const { return frame_; }

private:
    void Draw();

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<gfx::RenderAssets> assets_;
    std::unique_ptr<gfx::DrawListBatcher> batcher_;
    std::unique_ptr<gfx::GlRenderer> renderer_;
    std::unique_ptr<AlAudioOutput> audio_;
    gfx::RenderFrame frame_;
    Ref<KeyboardNavigator> navigator_;  // the active scene's; none after a scene change
};

}  // namespace pl

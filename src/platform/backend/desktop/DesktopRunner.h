#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/shared/FrameStep.h"
#include "platform/backend/desktop/GlfwWindow.h"

namespace pl {

class Engine;
struct Script;

// The desktop game: a window, the engine, the renderer and the sound output, driven frame
// by frame. Real play paces itself to Time::targetFrameRate() and stops the game's clock
// while the window is minimised; scripted runs step a fixed frame time as fast as they can.
class DesktopRunner {
public:
    struct Options {
        GlfwWindow::Options window;
        bool audio = true;
        bool quietAudio = false;  // keep the sound libraries' messages off the terminal
        std::string atlasDir;  // empty: the generated atlases next to the game's data
    };

    explicit DesktopRunner(const Options& options);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    bool ok() const;
    // Whether sound reaches a device (false with audio off or without a sound device).
    bool audioOk() const;
    Engine& engine() { return step_.engine(); }

    // Plays until the window closes or the game asks to quit.
    int Run();
    // Plays a script at a fixed frame time; 0 when every step acted, 1 otherwise.
    int RunScript(const Script& script, float fixedDelta);
    // One frame of `delta` seconds: input, the engine's tick, sound, drawing.
    void Frame(float delta, const std::function<void()>& beforeTick = {}, const std::function<void()>& afterDraw = {});

    // Ends Run or RunScript after the current frame; safe to call from a signal handler.
    static void RequestStop();

    bool SaveScreenshot(const std::string& path);
    // Gives the window a new size, as when the player turns the phone.
    void Resize(int width, int height);
    // Called with each screenshot path a script took (tests read the scene at that moment).
    std::function<void(const std::string&)> onScreenshot;
    const gfx::RenderFrame& lastFrame() const { return step_.lastFrame(); }

private:
    FrameStep step_;
    // Made after the pictures started decoding, and closed after the frame step (see the
    // destructor), so the GL context outlives everything that draws.
    std::unique_ptr<GlfwWindow> window_;
    long framesDrawn_ = 0;
    double windowMilliseconds_ = 0;  // creating the window and its GL context
    bool firstFrameShown_ = false;
};

}  // namespace pl

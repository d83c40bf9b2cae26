#pragma once
#include <functional>

#include "platform/backend/shared/FrameStep.h"
#include "platform/backend/web/WebCanvas.h"

namespace pl {

class Engine;

// The game in the browser: the canvas, the engine, the renderer and the sound output,
// stepped once per animation frame by the browser. No game time passes while the page is
// hidden or the WebGL context is lost, and no step is taken while a preference write is
// still on its way to disk.
class WebRunner {
public:
    struct Options {
        bool audio = true;
        // Runs after each drawn frame (work spread over frames, such as sound synthesis).
        std::function<void()> afterFrame;
    };

    explicit WebRunner(const Options& options);
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    bool ok() const { return canvas_.ok() && step_.ok(); }
    Engine& engine() { return step_.engine(); }
    // Hands the frame loop to the browser and returns; the runner must outlive main().
    void Start();
    long frames() const { return frames_; }

private:
    static void Loop(void* self);
    void Frame();

    WebCanvas canvas_;
    FrameStep step_;
    Options options_;
    double last_ = -1;
    long frames_ = 0;
};

}  // namespace pl

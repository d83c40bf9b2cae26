#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl { class Text; }

namespace pairlink {

// What every loading screen shares: a "Loading..." text that pulses once it has started,
// and the sequence that waits a moment and then loads the next scene in the background.
// The members differ only in what starts them and which scene they load.
class LoadingScreen : public pl::Component {
public:
    bool loadScene = false;          // true once the screen has started; never goes back
    pl::Ref<pl::Text> loadingText;

    void Update() override;

    // Alpha of the pulse at game time t: a triangle wave of period 2 s, 0 at t = 0, 1 at t = 1.
    static float PulseAlpha(double t);

protected:
    // Whether the screen starts loading on this frame.
    virtual bool ShouldStart() = 0;
    // The scene to load; read when the sequence starts. Empty: the sequence loads nothing.
    virtual std::string SceneToLoad() = 0;
    // Seconds the screen shows before the load starts.
    static constexpr float kShowSeconds = 3;

private:
    pl::Task LoadNewScene();
};

}  // namespace pairlink

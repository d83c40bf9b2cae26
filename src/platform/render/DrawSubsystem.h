#pragma once
#include "platform/core/EngineSubsystem.h"
#include "platform/render/DrawList.h"

namespace pl {

// The drawing part of the frame: builds the draw list from the scene for the renderer.
class DrawSubsystem final : public EngineSubsystem {
public:
    void Draw(Scene& scene) override {
        if (enabled_) drawList_.Build(scene);
    }
    // What the last frame drew, for the renderer and for tests.
    const DrawList& drawList() const { return drawList_; }
    // Tools that never show a frame (the simulator's bot) switch the draw list off.
    void SetEnabled(bool on) { enabled_ = on; }

private:
    DrawList drawList_;
    bool enabled_ = true;
};

}  // namespace pl

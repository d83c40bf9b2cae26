#pragma once

namespace pl {

class Scene;

// A part of the engine layer that has work in the frame loop (input, triggers, animation,
// layout, the draw list, the mixer). Core lies under all of them and includes none: each
// registers with the engine (Engine::Register) and the loop calls these hooks at their
// places in the frame, in the order the subsystems were registered.
class EngineSubsystem {
public:
    virtual ~EngineSubsystem() = default;

    // 1. input: deliver clicks to the topmost widget.
    virtual void ProcessInput(Scene&) {}
    // After the timed sequences, before animation: trigger volumes.
    virtual void AfterSequences(Scene&) {}
    // 7. animation controllers, with the scaled frame time.
    virtual void Animate(Scene&, float /*deltaTime*/) {}
    // 8. layout pass.
    virtual void Layout(Scene&) {}
    // 10. the draw list.
    virtual void Draw(Scene&) {}
    // After the draw list, with or without a scene: work that follows real time (sound).
    virtual void EndFrame(float /*realDelta*/) {}
    // The scene is about to be replaced by another.
    virtual void SceneUnloading() {}
    // The engine is going away, after its scene was destroyed.
    virtual void EngineStopping() {}
};

}  // namespace pl

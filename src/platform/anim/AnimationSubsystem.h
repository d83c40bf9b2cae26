#pragma once
#include "platform/anim/AnimationSystem.h"
#include "platform/core/EngineSubsystem.h"

namespace pl {

// The animation part of the frame: controllers and particles advance by the scaled time.
class AnimationSubsystem final : public EngineSubsystem {
public:
    void Animate(Scene& scene, float deltaTime) override { AnimationSystem::Advance(scene, deltaTime); }
};

}  // namespace pl

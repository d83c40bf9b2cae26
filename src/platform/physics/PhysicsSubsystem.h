#pragma once
#include "platform/core/EngineSubsystem.h"
#include "platform/physics/Triggers.h"

namespace pl {

// The physics part of the frame: trigger volumes, after the timed sequences.
class PhysicsSubsystem final : public EngineSubsystem {
public:
    void AfterSequences(Scene& scene) override { StepTriggers(scene); }
};

}  // namespace pl

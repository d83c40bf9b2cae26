/*
 * Builds the engine's subsystems and hands each over to the engine, in the order the frame needs,
 * so moving a line here changes that order.
 */
#include "platform/EngineSubsystems.h"

#include <memory>

#include "platform/anim/AnimationSubsystem.h"
#include "platform/audio/AudioSubsystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/render/DrawSubsystem.h"
#include "platform/ui/UiSubsystem.h"

namespace pl {

DrawSubsystem& RegisterEngineSubsystems(Engine& engine) {
    engine.Register(std::make_unique<ui::UiSubsystem>());
    engine.Register(std::make_unique<PhysicsSubsystem>());
    engine.Register(std::make_unique<AnimationSubsystem>());
    // The cast relies on Register returning the same object it was given.
    auto& draw = static_cast<DrawSubsystem&>(engine.Register(std::make_unique<DrawSubsystem>()));
    engine.Register(std::make_unique<AudioSubsystem>());
    return draw;
}

}  // namespace pl

#pragma once

namespace pl {

class DrawSubsystem;
class Engine;

// Registers the engine layer's subsystems with a new engine in the frame's order: widgets,
// physics, animation, drawing, sound. Returns the drawing part, whose list the backend
// renders.
DrawSubsystem& RegisterEngineSubsystems(Engine& engine);

}  // namespace pl

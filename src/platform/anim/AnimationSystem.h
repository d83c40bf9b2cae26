#pragma once

namespace pl {
class Scene;

// Step 7 of the frame: advances animation controllers and particle systems by scaled time.
struct AnimationSystem {
    static void Advance(Scene& scene, float dt);
};

}  // namespace pl

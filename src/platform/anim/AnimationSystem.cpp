#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace pl {

void AnimationSystem::Advance(Scene& scene, float dt) {
    // Kept between frames (one engine runs per thread), so a steady frame allocates nothing.
    static thread_local std::vector<Animator*> found;
    static thread_local std::vector<Ref<Animator>> animators;
    static thread_local std::vector<ParticleSystem*> particles;
    scene.FindObjectsOfType(found);
    animators.assign(found.begin(), found.end());
    for (auto& a : animators)
        if (a) a->Advance(dt);
    animators.clear();
    scene.FindObjectsOfType(particles);
    for (auto* p : particles) p->Simulate(dt);
}

}  // namespace pl

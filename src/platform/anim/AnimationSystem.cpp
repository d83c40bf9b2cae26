#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace pl {

void AnimationSystem::Advance(Scene& scene, float dt) {
    std::vector<Ref<Animator>> animators;
    for (auto* a : scene.FindObjectsOfType<Animator>()) animators.emplace_back(a);
    for (auto& a : animators)
        if (a) a->Advance(dt);
    for (auto* p : scene.FindObjectsOfType<ParticleSystem>()) p->Simulate(dt);
}

}  // namespace pl

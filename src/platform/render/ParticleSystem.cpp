/*
 * Emits bursts of particles from the object's position and moves them on by explicit time steps.
 * Emit appends to whatever is still flying, and Simulate ages, moves and then removes particles.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace pl {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Emit(int count) {
    Vec2 origin = gameObject()->position().xy();
    for (int i = 0; i < count; ++i) {
        // Particles use their own spread so they never disturb the shared generator's deals.
        float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(std::max(1, count));
        // Speeds vary between 0.6 and 1 times startSpeed.
        float speed = startSpeed * (0.6f + 0.4f * std::fabs(std::sin(a * 3.7f + static_cast<float>(particles_.size()))));
        particles_.push_back({origin, {std::cos(a) * speed, std::sin(a) * speed}, 0, startLifetime, startSize, startColor});
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!particles_.empty()) return true;
    if (!withChildren) return false;
    for (auto* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this && !child->particles_.empty()) return true;
    return false;
}

void ParticleSystem::Simulate(float dt) {
    if (!isActiveAndEnabled() || dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        // Clamped at zero, since a long step would otherwise reverse the motion: drag 2 and dt 0.6
        // give -0.2.
        p.velocity = p.velocity * std::max(0.f, 1 - drag * dt);
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace pl

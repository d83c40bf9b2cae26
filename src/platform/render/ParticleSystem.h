#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace pl {

// A simple burst emitter in world units: particles fly out, slow down, shrink and fade.
class ParticleSystem : public Component {
public:
    struct Particle { Vec2 position, velocity; float age = 0, lifetime = 1, size = 0.2f; Color color; };

    Sprite sprite{"ui/particle"};
    float startLifetime = 0.6f;
    float startSpeed = 2.5f;
    float startSize = 0.25f;
    Color startColor = Color::white();
    float gravity = -3.f;      // world units per second squared
    float drag = 2.f;          // velocity lost per second, as a fraction
    int burstCount = 16;       // emitted by Play()
    bool playOnAwake = true;
    int sortingOrder = 20;

    void Awake() override;
    void Play() { Emit(burstCount); }
    void Emit(int count);
    void Stop() { particles_.clear(); }
    // Whether particles are alive here (and, with children, in child systems).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    void Simulate(float dt);

private:
    std::vector<Particle> particles_;
};

}  // namespace pl

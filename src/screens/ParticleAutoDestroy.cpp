/*
 * Looks up the particle system once at start, then polls it each frame; without one the object is
 * left alone.
 */
#include "screens/ParticleAutoDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace pairlink {

void ParticleAutoDestroy::Start() { ps = GetComponent<pl::ParticleSystem>(); }

void ParticleAutoDestroy::Update() {
    if (auto* p = ps.get(); p && !p->IsAlive(true)) gameObject()->scene()->Destroy(gameObject());
}

}  // namespace pairlink

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl { class ParticleSystem; }

namespace pairlink {

// Destroys its object once its particle system, children included, has nothing left alive.
class ParticleAutoDestroy : public pl::Component {
public:
    pl::Ref<pl::ParticleSystem> ps;

    void Start() override;
    void Update() override;
};

}  // namespace pairlink

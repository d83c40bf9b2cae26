#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pairlink {

// The tile's mover under gravity: glides towards its target and lands exactly on it.
// Switched off until gravity first gives the tile a target.
class Moving : public pl::Component {
public:
    pl::Vec3 targetPos{0, 0, 0};
    float speed = 10;  // world units per second

    void Update() override;
};

}  // namespace pairlink

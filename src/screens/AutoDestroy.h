#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// Destroys its object a fixed time after it was created, whether or not it is still active
// then (a link effect parked inactive under the effect container still goes).
class AutoDestroy : public pl::Component {
public:
    float destroyAfterTime = 3;  // seconds of game time

    void Awake() override;
};

}  // namespace pairlink

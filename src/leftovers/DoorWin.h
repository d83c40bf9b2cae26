#pragma once
#include "platform/core/Component.h"
#include "platform/physics/ITriggerListener.h"

namespace pairlink {

// A door that wins the level when the player walks into its trigger volume.
class DoorWin : public pl::Component, public pl::ITriggerListener {
public:
    void OnTriggerEnter(pl::BoxCollider& other) override;
};

}  // namespace pairlink

#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/ui/Text.h"

namespace pairlink {

// Falling into a dead zone opens the game-over panel.
class Collide : public pl::Component, public pl::ITriggerListener {
public:
    pl::Ref<pl::Text> gameover;             // designer-set
    pl::Ref<pl::GameObject> GameoverPanel;  // designer-set
    void OnTriggerEnter(pl::BoxCollider& other) override;
};

}  // namespace pairlink

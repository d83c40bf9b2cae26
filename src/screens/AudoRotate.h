#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// Spins its object about its own position; positive speeds turn counter-clockwise on screen.
class AudoRotate : public pl::Component {
public:
    float speed = 10;  // degrees per second of game time

    void Update() override;
};

}  // namespace pairlink

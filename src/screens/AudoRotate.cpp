/*
 * Adds speed times the frame's game time, so turning is independent of frame rate.
 */
#include "screens/AudoRotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace pairlink {

void AudoRotate::Update() {
    gameObject()->SetLocalRotation(gameObject()->localRotation() + speed * pl::Time::deltaTime());
}

}  // namespace pairlink

/*
 * Leaves the scene through GameEnd with "Win" when an object tagged Player enters; others are
 * ignored.
 */
#include "leftovers/DoorWin.h"

#include "leftovers/GameEnd.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace pairlink {

void DoorWin::OnTriggerEnter(pl::BoxCollider& other) {
    if (other.gameObject()->tag != "Player") return;
    GameEnd::LeaveScene(*gameObject()->scene(), "Win");
}

}  // namespace pairlink

/*
 * Shows the panel and the retry text on entering a trigger tagged DeadZone; either reference may
 * be unset.
 */
#include "leftovers/Collide.h"

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"

namespace pairlink {

void Collide::OnTriggerEnter(pl::BoxCollider& other) {
    if (other.gameObject()->tag != "DeadZone") return;
    pl::Log::Info("Chetroi");
    if (GameoverPanel) GameoverPanel->SetActive(true);
    if (gameover) gameover->text = "Try Again";
}

}  // namespace pairlink

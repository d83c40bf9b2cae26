/*
 * Gives the link effects read access to the board's last path and a shared way to leave the
 * screen.
 */
#include "screens/LinkPath.h"

#include "board/HandleGameplay.h"
#include "platform/core/GameObject.h"

namespace pairlink {

const std::vector<pl::Vec2>& LinkPath::Points() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<pl::Vec2> none;
    HandleGameplay* board = HandleGameplay::Instance.get();
    return board ? board->Points : none;
}

int LinkPath::numberLine() {
    HandleGameplay* board = HandleGameplay::Instance.get();
    return board ? board->numberLine : 0;
}

pl::Task LinkPath::ParkAfter(pl::GameObject* effect, float seconds) {
    // A handle is held across the wait, since the effect may be destroyed meanwhile.
    pl::Ref<pl::GameObject> self(effect);
    co_await pl::WaitSeconds(seconds);
    pl::GameObject* obj = self.get();
    if (!obj) co_return;
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (pl::GameObject* container = board ? board->EffectContainer.get() : nullptr) obj->SetParent(container, true);
    obj->SetActive(false);
}

}  // namespace pairlink

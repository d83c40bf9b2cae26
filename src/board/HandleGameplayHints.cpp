// Hints, the dead-board check and the reshuffle: all rest on the tiles' pair test.
#include <map>

#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "game/Sfx.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace pairlink {

void HandleGameplay::CheckHint() {
    for (auto& ref : kuvoItems)
        if (KuvoItem* k = ref.get(); k && k->enabled()) k->ResetAnim();
    for (auto& ref : kuvoItems) {
        KuvoItem* k = ref.get();
        if (!k || !k->enabled()) continue;
        pl::Log::Info(k->gameObject()->name);
        if (k->CheckHint(true)) return;
    }
    startItem = nullptr;
    pl::Log::Info("No Item Available, Swap for free");
    Swap();
}

bool HandleGameplay::AnyLinkable() {
    for (auto& ref : kuvoItems)
        if (KuvoItem* k = ref.get(); k && k->enabled() && k->CheckHint(false)) return true;
    return false;
}

bool HandleGameplay::SharesAnyPicture() const {
    std::map<int32_t, int> seen;
    for (const auto& ref : kuvoItems)
        if (const KuvoItem* k = ref.get(); k && ++seen[k->ID] == 2) return true;
    return false;
}

void HandleGameplay::Swap() {
    PlaySfx(&SoundManager::swap);
    swapAttempts = 0;
    // With no two tiles of one picture no deal can ever give a pair: don't try.
    bool linked = !SharesAnyPicture();
    while (!linked && swapAttempts < kMaxSwapAttempts) {
        ++swapAttempts;
        for (auto& ref : kuvoItems) {
            KuvoItem* k = ref.get();
            if (!k || !k->enabled()) continue;
            if (pl::Animator* a = k->anim.get()) {
                a->SetTrigger("swap");
                a->SetBool("ispicked", false);
            }
        }
        std::vector<Item> pool;
        for (auto& ref : kuvoItems)
            if (KuvoItem* k = ref.get()) pool.push_back({k->ID, k->spriteX, k->isLocked(), k->isExplosion()});
        for (auto& ref : kuvoItems) {
            KuvoItem* k = ref.get();
            if (!k || pool.empty()) continue;
            const int draw = pl::Random::Range(static_cast<int>(pool.size()));
            const Item& it = pool[static_cast<size_t>(draw)];
            k->Init(it.sprite, it.ID, it.isLocked, it.isExplosion);
            pool.erase(pool.begin() + draw);
        }
        for (auto& ref : kuvoItems) {
            KuvoItem* k = ref.get();
            if (!k || !k->enabled()) continue;
            pl::Log::Info(k->gameObject()->name);
            if (k->CheckHint(false)) {
                linked = true;
                break;
            }
        }
    }
    if (!linked && swapAttempts == kMaxSwapAttempts)
        pl::Log::Info("No linkable pair after " + std::to_string(kMaxSwapAttempts) + " reshuffles");
    startItem = nullptr;
}

pl::Task HandleGameplay::CheckAvailableItemCo() {
    co_await pl::WaitSeconds(1);
    if (kuvoItems.empty()) co_return;
    if (AnyLinkable()) co_return;
    // Tiles that have no partner left on the board (a lone locked tile) can never be linked:
    // they go as an explosion would take them, and the level is complete.
    if (!SharesAnyPicture()) {
        ClearLoneTiles();
        co_return;
    }
    if (GameManager* gm = GameManager::Instance.get()) gm->CantLink();
}

void HandleGameplay::CheckAvailableItems() { StartCoroutine(CheckAvailableItemCo()); }

void HandleGameplay::ClearLoneTiles() {
    pl::Log::Info("No pair left on the board: the remaining tiles are removed");
    const std::vector<pl::Ref<KuvoItem>> lone = kuvoItems;
    for (const auto& ref : lone)
        if (KuvoItem* k = ref.get(); k && OnBoard(k)) k->Correct(true);
}

}  // namespace pairlink

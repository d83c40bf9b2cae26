// Hints, the dead-board check and the reshuffle: the board's model answers, the tiles show it.
#include "board/HandleGameplay.h"
#include "board/BoardEvents.h"
#include "board/KuvoItem.h"
#include "board/model/Deal.h"
#include "board/model/LinkSearch.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace pairlink {

void HandleGameplay::CheckHint() {
    for (auto& ref : kuvoItems)
        if (KuvoItem* k = ref.get(); k && k->enabled()) k->ResetAnim();
    if (MarkWinnableHint()) return;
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

bool HandleGameplay::AnyLinkable() { return pairlink::AnyLinkable(model); }

bool HandleGameplay::SharesAnyPicture() const { return model.SharesAnyPicture(); }

void HandleGameplay::LogPairTests() {
    // The pair test visits the tiles in board order and stops at the first with a partner.
    const std::optional<Link> hint = FindHint(model);
    for (auto& ref : kuvoItems) {
        KuvoItem* k = ref.get();
        if (!k || !k->enabled()) continue;
        pl::Log::Info(k->gameObject()->name);
        if (hint && k->tileIndex == hint->from) return;
    }
}

void HandleGameplay::ShowModelContent() {
    for (auto& ref : kuvoItems)
        if (KuvoItem* k = ref.get(); k && k->tileIndex >= 0) {
            const TileContent& t = model.tile(k->tileIndex).content;
            k->Init(pictureSprites[static_cast<size_t>(t.picture)], t.id, t.locked, t.explosion);
        }
}

void HandleGameplay::Swap() {
    if (IBoardEvents* e = IBoardEvents::Current()) e->PlaySound(BoardSound::Swap);
    // With no two tiles of one picture no deal can ever give a pair: don't try.
    swapAttempts = SharesAnyPicture() ? ReshuffleWinnable() : 0;
    // Every mix replays the tiles' swap look, as the mixes all happen in this one call.
    for (int k = 0; k < swapAttempts; ++k)
        for (auto& ref : kuvoItems) {
            KuvoItem* item = ref.get();
            if (!item || !item->enabled()) continue;
            if (pl::Animator* a = item->anim.get()) {
                a->SetTrigger("swap");
                a->SetBool("ispicked", false);
            }
        }
    if (swapAttempts > 0) {
        ShowModelContent();
        LogPairTests();
    }
    if (swapAttempts == kMaxSwapAttempts && !AnyLinkable())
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
    if (IBoardEvents* e = IBoardEvents::Current()) e->BoardDead();
}

void HandleGameplay::CheckAvailableItems() { StartCoroutine(CheckAvailableItemCo()); }

void HandleGameplay::ClearLoneTiles() {
    pl::Log::Info("No pair left on the board: the remaining tiles are removed");
    const std::vector<pl::Ref<KuvoItem>> lone = kuvoItems;
    for (const auto& ref : lone)
        if (KuvoItem* k = ref.get(); k && OnBoard(k)) k->Correct(true);
}

}  // namespace pairlink

// Tiles leaving the board: by a link, by an explosion of their picture.
#include <algorithm>

#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "board/model/Removal.h"
#include "board/BoardEvents.h"

namespace pairlink {

void HandleGameplay::RemoveKuvo(KuvoItem* item) {
    std::erase_if(kuvoItems, [&](const pl::Ref<KuvoItem>& r) { return r.get() == item; });
    if (item && item->tileIndex >= 0 && TileOf(item->tileIndex) == item) model.Remove(item->tileIndex);
    IBoardEvents* events = IBoardEvents::Current();
    if (kuvoItems.empty() && events) events->BoardCleared();
    // The level's clock restarts with every tile that leaves.
    if (Mode == KuvoGame::GameMode::TimeChallenge && events) events->RestartLevelClock();
    timeSearchCounting = 0;
    isAllowSearch = isAutoSearch;
}

void HandleGameplay::CheckExplosion(int32_t id, pl::Vec3 /*pos*/) {
    // Every tile of the picture still on the board goes, a frame later.
    for (int t : ExplosionVictims(model, id))
        if (KuvoItem* k = TileOf(t)) StartCoroutine(ExplosionCo(pl::Ref<KuvoItem>(k)));
}

pl::Task HandleGameplay::ExplosionCo(pl::Ref<KuvoItem> item) {
    co_await pl::NextFrame();
    // A tile scheduled twice (the partner of the link, or a chained explosion of the same
    // picture) has already gone: it must not score or finish the level a second time.
    KuvoItem* k = item.get();
    if (!k || !OnBoard(k)) co_return;
    k->Correct(true);
}

}  // namespace pairlink

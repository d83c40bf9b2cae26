// A level continued from the store: the board lays out the kept tiles instead of dealing.
// Tiles that had left stay as invisible cells of the layout until it freezes, so every
// other tile is laid out in its own cell; gravity's moves are held in the model at once.
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"

namespace pairlink {

bool HandleGameplay::Resume() {
    if (resumeTiles.empty()) return false;
    if (static_cast<int>(resumeTiles.size()) != model.tileCount() || itemSprites.empty()) {
        pl::Log::Error(gameObject()->name + ": the kept level does not fit this board; dealing afresh");
        resumeTiles.clear();
        return false;
    }
    for (int t = 0; t < model.tileCount(); ++t) {
        const SavedTile& s = resumeTiles[static_cast<size_t>(t)];
        if (KuvoItem* k = TileOf(t))
            k->Init(itemSprites[static_cast<size_t>(s.sprite) % itemSprites.size()], s.id, s.locked, s.explosion);
    }
    // Tiles that left first, so their cells are free for the tiles that slid into them.
    std::vector<pl::Ref<KuvoItem>> keep;
    for (int t = 0; t < model.tileCount(); ++t) {
        KuvoItem* k = TileOf(t);
        if (resumeTiles[static_cast<size_t>(t)].onBoard) {
            if (k) keep.push_back(k);
            continue;
        }
        model.Remove(t);
        if (!k) continue;
        if (auto* collider = k->GetComponent<pl::BoxCollider2D>()) collider->SetEnabled(false);
        k->SetEnabled(false);
        k->gameObject()->SetLocalScale({0, 0, 0});
    }
    kuvoItems = std::move(keep);
    // Then each tile to its kept cell; a tile whose cell is still held waits for it, and a
    // ring of tiles waiting on each other is opened through a free cell.
    std::vector<int> waiting;
    for (int t = 0; t < model.tileCount(); ++t)
        if (model.tile(t).onBoard) waiting.push_back(t);
    while (!waiting.empty()) {
        bool moved = false;
        for (size_t w = 0; w < waiting.size();) {
            const int t = waiting[w];
            const Cell to{resumeTiles[static_cast<size_t>(t)].row, resumeTiles[static_cast<size_t>(t)].col};
            const int holder = model.TileAt(to);
            if (holder == t || holder < 0) {
                model.MoveTile(t, to);
                waiting.erase(waiting.begin() + static_cast<long>(w));
                moved = true;
            } else {
                ++w;
            }
        }
        if (moved) continue;
        for (int r = 0, done = 0; r < model.rows() && !done; ++r)
            for (int c = 0; c < model.columns() && !done; ++c)
                if (model.TileAt({r, c}) < 0) {
                    model.MoveTile(waiting.front(), {r, c});
                    done = 1;
                }
    }
    resumeTiles.clear();
    resumed = true;
    allowShowup = true;
    return true;
}

void HandleGameplay::FinishResume() {
    if (!resumed) return;
    for (auto& ref : modelTiles)
        if (KuvoItem* k = ref.get(); k && k->tileIndex >= 0 && !model.tile(k->tileIndex).onBoard)
            k->gameObject()->scene()->Destroy(k->gameObject());
    // Tiles that had slid under gravity stand in their kept cells at once.
    for (auto& ref : kuvoItems)
        if (KuvoItem* k = ref.get(); k && k->tileIndex >= 0) {
            const pl::Vec2 at = CellWorld(model.tile(k->tileIndex).cell);
            k->gameObject()->SetPosition({at.x, at.y, k->gameObject()->position().z});
        }
}

}  // namespace pairlink

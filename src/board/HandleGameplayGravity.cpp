// Arcade gravity: every frame of play the board's model packs the tiles towards the board's
// edge in its direction, and each tile's mover takes it to the cell it now holds.
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "board/BoardGeometry.h"
#include "board/model/Gravity.h"
#include "platform/core/GameObject.h"

namespace pairlink {

void HandleGameplay::ArcadeMode() {
    switch (_ArcadeGravityDirection) {
        case ArcadeGravityDirection::Up: Gravity(pl::Vec2::up()); break;
        case ArcadeGravityDirection::Down: Gravity(pl::Vec2::down()); break;
        case ArcadeGravityDirection::Right: Gravity(pl::Vec2::right()); break;
        case ArcadeGravityDirection::Left: Gravity(pl::Vec2::left()); break;
        default: break;
    }
}

void HandleGameplay::Gravity(pl::Vec2 direction) {
    const Direction d = direction.y > 0   ? Direction::Up
                        : direction.y < 0 ? Direction::Down
                        : direction.x > 0 ? Direction::Right
                                          : Direction::Left;
    ApplyGravity(model, d);
    // Every tile on the board is sent to the cell the model holds it in; its mover slides it there.
    const BoardGeometry geo = geometry();
    for (auto& ref : kuvoItems) {
        KuvoItem* k = ref.get();
        if (!k || k->tileIndex < 0) continue;
        const pl::Vec2 to = geo.World(model.tile(k->tileIndex).cell);
        k->MoveNewPosition({to.x, to.y, k->gameObject()->position().z});
    }
}

}  // namespace pairlink

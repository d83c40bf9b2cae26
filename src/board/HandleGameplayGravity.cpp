// Arcade gravity: every frame of play each tile is given the cell next to the tile in front
// of it, or the border, in the board's direction; its mover takes it there.
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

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
    for (auto& ref : kuvoItems) {
        KuvoItem* k = ref.get();
        if (!k) continue;
        const pl::Vec3 pos = k->gameObject()->position();
        const pl::RaycastHit2D hit = pl::Physics2D::Raycast(pos.xy(), direction);
        pl::Vec3 target = pos;
        if (hit) {
            target = hit.collider->gameObject()->position() - pl::Vec3(direction * distance2items);
        } else if (direction.y > 0) {
            target.y = minPoint.y;
        } else if (direction.y < 0) {
            target.y = maxPoint.y;
        } else if (direction.x > 0) {
            target.x = maxPoint.x;
        } else {
            target.x = minPoint.x;
        }
        k->MoveNewPosition(target);
    }
}

}  // namespace pairlink

/*
 * Answers ray and point queries from a grid over the registered colliders. Registering,
 * unregistering and marking dirty only set a flag; the next query passes through FreshGrid, which
 * rebuilds the grid if needed, and is then handed to it.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ColliderGrid2D.h"

namespace pl {

namespace {

// Colliders register while switched on; the grid follows them lazily.
struct World {
    // Not owned: each collider takes itself out when disabled or destroyed.
    std::vector<BoxCollider2D*> colliders;
    // Kept between rebuilds so that its memory is reused.
    std::vector<ColliderGrid2D::Box> scratch;
    ColliderGrid2D grid;
    bool dirty = true;
    uint64_t builtVersion = 0;
};

// Never destroyed, so colliders that outlive main() (static scenes) can still unregister.
World& TheWorld() {
    static World* world = new World;
    return *world;
}

const ColliderGrid2D& FreshGrid() {
    World& w = TheWorld();
    // Built at version 7 and still at 7, the grid is reused; once any transform change moves the
    // version, it is rebuilt.
    if (!w.dirty && w.builtVersion == GameObject::TransformVersion()) return w.grid;
    w.scratch.clear();
    for (BoxCollider2D* c : w.colliders) {
        if (!c->isActiveAndEnabled()) continue;
        ColliderGrid2D::Box& box = w.scratch.emplace_back();
        c->WorldBounds(box.min, box.max);
        box.collider = c;
        box.serial = c->serial();
    }
    w.grid.Build(w.scratch);
    w.dirty = false;
    w.builtVersion = GameObject::TransformVersion();
    return w.grid;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return FreshGrid().Raycast(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::RaycastLinear(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return FreshGrid().RaycastLinear(origin, direction, distance, layerMask);
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    return FreshGrid().OverlapPoint(point, layerMask);
}

// Counts the boxes in the grid, so a collider with non-finite bounds is left out, and the call may
// trigger a rebuild.
int Physics2D::colliderCount() { return FreshGrid().boxCount(); }

void Physics2D::Register(BoxCollider2D* collider) {
    World& w = TheWorld();
    if (std::find(w.colliders.begin(), w.colliders.end(), collider) == w.colliders.end())
        w.colliders.push_back(collider);
    w.dirty = true;
}

void Physics2D::Unregister(BoxCollider2D* collider) {
    World& w = TheWorld();
    auto it = std::find(w.colliders.begin(), w.colliders.end(), collider);
    // A collider disabled and then destroyed arrives here twice; the second call finds nothing and
    // spares the grid a rebuild.
    if (it == w.colliders.end()) return;
    w.colliders.erase(it);
    w.dirty = true;
}

void Physics2D::MarkDirty() { TheWorld().dirty = true; }

}  // namespace pl

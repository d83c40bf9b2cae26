/*
 * Keeps one shared list of the enabled box colliders and works out their world boxes. Enabling
 * adds a collider, while disabling and destruction both take it out, so the list holds no pointer
 * to a dead one.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace pl {

std::vector<BoxCollider*>& BoxCollider::Registered() {
    static auto* list = new std::vector<BoxCollider*>;  // never destroyed: see ~BoxCollider
    return *list;
}

void BoxCollider::WorldBounds(Vec3& min, Vec3& max) const {
    const GameObject* o = gameObject();
    Affine2 m = o->localToWorld();
    float scaleZ = 1;
    // The z scale is multiplied up the parent chain: local scales 2 and 3 give 6.
    for (const GameObject* p = o; p; p = p->parent()) scaleZ *= p->localScale().z;
    Vec2 c = m.Apply(center.xy());
    float cz = o->position().z + center.z * scaleZ;
    // The absolute value keeps min at or below max when a size or scale is negative.
    Vec3 half{std::fabs(size.x * m.ScaleX()) * 0.5f, std::fabs(size.y * m.ScaleY()) * 0.5f,
              std::fabs(size.z * scaleZ) * 0.5f};
    min = {c.x - half.x, c.y - half.y, cz - half.z};
    max = {c.x + half.x, c.y + half.y, cz + half.z};
}

void BoxCollider::OnEnable() {
    auto& list = Registered();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// A collider switched back on while overlapping reports the overlap as new.
void BoxCollider::OnDisable() {
    auto& list = Registered();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    touching_.clear();
}

BoxCollider::~BoxCollider() {
    auto& list = Registered();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace pl

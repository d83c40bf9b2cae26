#include "board/Moving.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace pairlink {

void Moving::Update() {
    pl::GameObject* obj = gameObject();
    const pl::Vec3 pos = obj->position();
    const pl::Vec3 toTarget = targetPos - pos;
    const float dist = toTarget.Length();
    // Already placed: the transform's own rounding keeps it a hair off the target.
    if (dist < 1e-5f) return;
    const float step = speed * pl::Time::deltaTime();
    pl::Vec3 next = dist <= step || dist == 0 ? targetPos : pos + toTarget * (step / dist);
    if ((targetPos - next).Length() < 0.01f) next = targetPos;
    if (!(next == pos)) obj->SetPosition(next);
}

}  // namespace pairlink

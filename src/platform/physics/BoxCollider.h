#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl {

class Scene;

// A 3D box in the object's local units (centre and size follow the object's position and
// scale; rotation is ignored). With isTrigger set it is a trigger volume: StepTriggers
// tells the listeners on both objects when another collider starts to overlap it.
class BoxCollider : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool isTrigger = false;

    // The world-space box.
    void WorldBounds(Vec3& min, Vec3& max) const;

    void OnEnable() override;
    void OnDisable() override;
    ~BoxCollider() override;

private:
    friend void StepTriggers(Scene& scene);
    static std::vector<BoxCollider*>& Registered();
    std::vector<Ref<BoxCollider>> touching_;  // overlapping at the last step
};

}  // namespace pl

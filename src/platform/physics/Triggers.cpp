#include "platform/physics/Triggers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ITriggerListener.h"

namespace pl {

namespace {

struct Live {
    BoxCollider* collider;
    Vec3 min, max;
};

bool Overlap(const Live& a, const Live& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

bool Holds(const std::vector<Ref<BoxCollider>>& list, const BoxCollider* c) {
    return std::any_of(list.begin(), list.end(), [c](const Ref<BoxCollider>& r) { return r == c; });
}

// Listeners are gathered first and re-checked before each call: a listener may switch
// off, deactivate or destroy things (its own object included) while it is told.
void Tell(const Ref<BoxCollider>& self, const Ref<BoxCollider>& other) {
    if (!self || !other) return;
    std::vector<Ref<Component>> listeners;
    for (auto& c : self->gameObject()->components())
        if (dynamic_cast<ITriggerListener*>(c.get())) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !other) continue;
        dynamic_cast<ITriggerListener*>(c)->OnTriggerEnter(*other);
    }
}

}  // namespace

void StepTriggers(Scene& scene) {
    std::vector<Live> live;
    for (BoxCollider* c : BoxCollider::Registered()) {
        if (c->gameObject()->scene() != &scene || !c->isActiveAndEnabled()) continue;
        Live l{c, {}, {}};
        c->WorldBounds(l.min, l.max);
        live.push_back(l);
    }

    // Few trigger volumes live in a scene: every pair is looked at.
    std::vector<std::vector<Ref<BoxCollider>>> now(live.size());
    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> entered;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            BoxCollider* a = live[i].collider;
            BoxCollider* b = live[j].collider;
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject() || !Overlap(live[i], live[j])) continue;
            now[i].emplace_back(b);
            now[j].emplace_back(a);
            // Both sides must remember the pair: one of them may have been off since.
            if (!Holds(a->touching_, b) || !Holds(b->touching_, a)) entered.emplace_back(a, b);
        }
    }
    for (size_t i = 0; i < live.size(); ++i) live[i].collider->touching_ = std::move(now[i]);

    for (auto& [a, b] : entered) {
        Tell(a, b);
        Tell(b, a);
    }
}

}  // namespace pl

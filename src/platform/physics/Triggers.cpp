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
    // Kept between frames (one engine runs per thread), so a steady frame allocates nothing.
    static thread_local std::vector<Live> live;
    static thread_local std::vector<std::vector<Ref<BoxCollider>>> now;
    static thread_local std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> entered;
    live.clear();
    entered.clear();
    for (BoxCollider* c : BoxCollider::Registered()) {
        if (c->gameObject()->scene() != &scene || !c->isActiveAndEnabled()) continue;
        Live l{c, {}, {}};
        c->WorldBounds(l.min, l.max);
        live.push_back(l);
    }

    // Few trigger volumes live in a scene: every pair is looked at.
    if (now.size() < live.size()) now.resize(live.size());
    for (size_t i = 0; i < live.size(); ++i) now[i].clear();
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
    for (size_t i = 0; i < live.size(); ++i) live[i].collider->touching_.assign(now[i].begin(), now[i].end());

    // A listener may step a scene of its own; the pairs are taken out before anyone is told.
    auto pairs = std::move(entered);
    entered.clear();
    for (auto& [a, b] : pairs) {
        Tell(a, b);
        Tell(b, a);
    }
}

}  // namespace pl

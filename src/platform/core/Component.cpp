#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace pl {

Component::Component() { handle_ = HandleTable::Acquire(this); }

Component::~Component() {
    if (Engine::HasCurrent()) Engine::Current().StopSequences(this);
    HandleTable::Release(handle_);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::StartCoroutine(Task task) {
    if (!task.Valid()) return;
    if (!owner_ || !owner_->activeInHierarchy()) return;  // an inactive object runs no sequence
    Engine::Current().StartSequence(this, std::move(task));
}

void Component::StopAllCoroutines() { Engine::Current().StopSequences(this); }

}  // namespace pl

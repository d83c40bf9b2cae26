/*
 * Connects a component to its handle, its class number and its OnEnable and OnDisable calls. Those
 * calls need an active owner as well as the enabled flag, and enabledCalled_ keeps them paired.
 * Timed sequences are handed to the current engine, and the destructor stops them before it
 * releases the handle.
 */
#include "platform/core/Component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace pl {

Component::Component() { handle_ = HandleTable::Acquire(this); }

int Component::TypeIndexOfThis() const { return detail::TypeIndexOf(typeid(*this)); }

int detail::TypeIndexOf(const std::type_info& type) {
    static std::mutex lock;
    static std::unordered_map<std::type_index, int> numbers;
    std::lock_guard<std::mutex> hold(lock);
    // The size is read before the insertion, so the first class gets 0 and the next 1; a known
    // class keeps its number.
    return numbers.try_emplace(std::type_index(type), static_cast<int>(numbers.size())).first->second;
}

Component::~Component() {
    if (Engine::HasCurrent()) Engine::Current().StopSequences(this);
    HandleTable::Release(handle_);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (on) ++startableVersion_;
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

#pragma once
#include <cstdint>
#include <vector>

namespace pl {

// A slot table that gives every object and component a generation-counted id.
// A Ref holds (slot, generation) and reads as none once the slot's generation moves on,
// so no component ever keeps a dangling pointer to something destroyed.
class HandleTable {
public:
    struct Id { uint32_t slot = 0, generation = 0; };
    static Id Acquire(void* target);
    static void Release(Id id);
    static void* Resolve(Id id);
private:
    struct Slot { void* target = nullptr; uint32_t generation = 1; };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

class GameObject;
class Component;

// Reference to a scene object or component; reads as none after the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { Assign(static_cast<T*>(other.get())); }
    Ref& operator=(T* target) { Assign(target); return *this; }
    T* get() const {
        if (!ptr_) return nullptr;
        return HandleTable::Resolve(id_) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
private:
    void Assign(T* target) {
        ptr_ = target;
        id_ = target ? target->handle() : HandleTable::Id{};
    }
    T* ptr_ = nullptr;
    HandleTable::Id id_{};
};

}  // namespace pl

/*
 * Hands out ids for raw pointers from one static slot array, where a freed slot is reused under a
 * new generation so that an id from before its release resolves to null.
 */
#include "platform/core/Handle.h"

namespace pl {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used
    return slots;
}

std::vector<uint32_t>& HandleTable::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

HandleTable::Id HandleTable::Acquire(void* target) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[slot].target = target;
    return {slot, slots[slot].generation};
}

void HandleTable::Release(Id id) {
    auto& slots = Slots();
    if (id.slot == 0 || id.slot >= slots.size() || slots[id.slot].generation != id.generation) return;
    slots[id.slot].target = nullptr;
    // An id {5, 1} stops matching once slot 5 moves to generation 2, so releasing it again returns
    // early and cannot queue the slot twice.
    slots[id.slot].generation++;
    FreeList().push_back(id.slot);
}

void* HandleTable::Resolve(Id id) {
    auto& slots = Slots();
    if (id.slot == 0 || id.slot >= slots.size()) return nullptr;
    const Slot& s = slots[id.slot];
    return s.generation == id.generation ? s.target : nullptr;
}

}  // namespace pl

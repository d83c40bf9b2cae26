#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl {

// One event of an advertisement (loaded, failed to load, opening, ...). The advertising
// service raises it only from inside the frame loop. A handler that belongs to a component
// is dropped once that component is destroyed, so an ad that outlives a scene never calls
// into the scene's dead components.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Component* owner, Handler handler) { entries_.push_back({Ref<Component>(owner), true, std::move(handler)}); }
    void Add(Handler handler) { entries_.push_back({{}, false, std::move(handler)}); }
    void Clear() { entries_.clear(); }

    // Handlers that would still be called.
    int count() const {
        int n = 0;
        for (auto& e : entries_) n += e.Live() ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return !e.Live(); });
        auto now = entries_;  // a handler may subscribe or clear while we walk
        for (auto& e : now)
            if (e.Live()) e.handler(args...);
    }

private:
    struct Entry {
        Ref<Component> owner;
        bool owned = false;
        Handler handler;
        bool Live() const { return !owned || owner.get() != nullptr; }
    };
    std::vector<Entry> entries_;
};

}  // namespace pl

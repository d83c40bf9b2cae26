#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pairlink {

// The one who answers an interface that a lower layer owns and a layer above it implements
// (IBoardEvents, IGameScreens, IGameSounds): installed by that component when it wakes,
// read as none once it is destroyed, so the lower layer never holds the higher by name.
template <class Interface>
class Installed {
public:
    static void Install(pl::Component* owner, Interface* answer) {
        owner_ = owner;
        answer_ = answer;
    }
    static Interface* Current() { return owner_ ? answer_ : nullptr; }

private:
    static inline pl::Ref<pl::Component> owner_;
    static inline Interface* answer_ = nullptr;
};

}  // namespace pairlink

#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// Buttons that jump to a scene of the build list at once.
class LoadNewScene : public pl::Component {
public:
    static constexpr int kUpgradeRoomScene = 3;
    static constexpr int kLevelSelectScene = 0;

    void UpgradeRoom();
    void Tolevelselect();
};

}  // namespace pairlink

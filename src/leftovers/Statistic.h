#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// Gives the stat counters their starting values the first time the game runs.
class Statistic : public pl::Component {
public:
    void Awake() override;
};

}  // namespace pairlink

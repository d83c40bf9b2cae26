#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// The button of a won level: raises the stored level counter (up to 4) and returns to the
// scene at build position 1.
class WinControl : public pl::Component {
public:
    static constexpr int kMaxLevel = 4;
    static constexpr int kReturnScene = 1;

    void Tolevelselect();
};

}  // namespace pairlink

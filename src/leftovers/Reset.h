#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// A button that wipes every stored entry: progress of every mode, level results, stats.
class Reset : public pl::Component {
public:
    void ResetAll();
};

}  // namespace pairlink

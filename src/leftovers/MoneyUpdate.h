#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace pairlink {

// Shows the stored money.
class MoneyUpdate : public pl::Component {
public:
    pl::Ref<pl::Text> Money;  // designer-set
    int gold = 0;
    void Update() override;
};

}  // namespace pairlink

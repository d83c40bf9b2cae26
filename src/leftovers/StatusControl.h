#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace pairlink {

// Shows the player's stored health and power, and buys ten more of either for 10000 money.
class StatusControl : public pl::Component {
public:
    pl::Ref<pl::Text> Health, Power;  // designer-set
    int hp = 0, pw = 0, Money = 0;

    void Update() override;
    void HPUP();
    void PowerUP();

private:
    // Spends 10000 money on ten more of the stat stored under key.
    void BuyUp(int& stat, const char* key);
};

}  // namespace pairlink

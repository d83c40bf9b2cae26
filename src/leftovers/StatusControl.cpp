/*
 * Update reloads health, power and money from the preferences each frame; a purchase works on
 * those copies and writes them back.
 */
#include "leftovers/StatusControl.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"

namespace pairlink {
namespace {
constexpr int kPrice = 10000;
}

void StatusControl::Update() {
    hp = pl::PlayerPrefs::GetInt("PlayerHP", 100);
    pw = pl::PlayerPrefs::GetInt("PlayerPower", 100);
    Money = pl::PlayerPrefs::GetInt("MONEY", 0);
    if (Health) Health->text = std::to_string(hp);
    if (Power) Power->text = std::to_string(pw);
}

void StatusControl::HPUP() { BuyUp(hp, "PlayerHP"); }
void StatusControl::PowerUP() { BuyUp(pw, "PlayerPower"); }

void StatusControl::BuyUp(int& stat, const char* key) {
    // Exactly 10000 is enough: with 10000 money and 100 health, buying health leaves 0 and 110.
    if (Money < kPrice) return;
    Money -= kPrice;
    pl::PlayerPrefs::SetInt("MONEY", Money);
    stat += 10;
    pl::PlayerPrefs::SetInt(key, stat);
    pl::PlayerPrefs::Save();
}

}  // namespace pairlink

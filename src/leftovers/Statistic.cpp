/*
 * Seeds the preference store with starting stats on Awake and saves it; running it again leaves
 * existing entries alone.
 */
#include "leftovers/Statistic.h"

#include <utility>

#include "platform/prefs/PlayerPrefs.h"

namespace pairlink {

void Statistic::Awake() {
    // A store with MONEY at 300 and no HP entry keeps the 300 and gains HP 100.
    static constexpr std::pair<const char*, int> kDefaults[] = {
        {"LEVEL", 1},         {"HP", 100},          {"MONEY", 0},          {"HANDGUNPOWER", 20},
        {"HANDGUNAMMO", 20},  {"SHOTGUNAMMO", 20},  {"SHOTGUNPOWER", 20},  {"AK47POWER", 20},
        {"AK47AMMO", 20},     {"M416POWER", 20},    {"M416AMMO", 20},      {"PlayTime", 1},
        {"PlayerPower", 100}, {"PlayerHP", 100}};
    // Only missing entries: what a player already has is kept.
    for (auto [key, value] : kDefaults)
        if (!pl::PlayerPrefs::HasKey(key)) pl::PlayerPrefs::SetInt(key, value);
    pl::PlayerPrefs::Save();
}

}  // namespace pairlink

/*
 * Rereads the MONEY entry every frame and shows it when a label is set.
 */
#include "leftovers/MoneyUpdate.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"

namespace pairlink {

void MoneyUpdate::Update() {
    gold = pl::PlayerPrefs::GetInt("MONEY", 0);
    if (Money) Money->text = std::to_string(gold);
}

}  // namespace pairlink

/*
 * Stores the needed kills as KillLeft at the start and reads the count back each frame, so
 * whatever lowers the stored value drives both the label and the win.
 */
#include "leftovers/GameControl.h"

#include <string>

#include "ads/Admobs.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "storage/Data.h"

namespace pairlink {

void GameControl::Start() {
    pl::PlayerPrefs::SetInt("KillLeft", kill);
    levelIndex = gameObject()->scene()->buildIndex();
}

void GameControl::Update() {
    kill = pl::PlayerPrefs::GetInt("KillLeft", kill);
    if (kill <= 0 && !won_) GAMEWIN();
    if (Killtext) Killtext->text = std::to_string(kill);
}

void GameControl::GAMEWIN() {
    won_ = true;
    if (Admobs* a = admobs.get()) a->ShowAds();
    if (GameVictory) GameVictory->SetActive(true);
    if (Win) Win->SetActive(true);
    // The level scenes follow the first three places of the build list.
    Data::SaveData(levelIndex - 3, true, 3);
    // With no PlayTime stored, the default of 1 makes the first win store 2.
    playtime = pl::PlayerPrefs::GetInt("PlayTime", 1) + 1;
    pl::PlayerPrefs::SetInt("PlayTime", playtime);
}

}  // namespace pairlink

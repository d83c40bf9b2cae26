#include "game/GameMode_Classic.h"

#include <algorithm>

#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace pairlink {

void GameMode_Classic::Start() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) {
        pl::Log::Error("GameMode_Classic " + GameModeName + ": no GameManager in the scene");
        return;
    }
    const std::string& m = GameModeName;
    const int reach = GlobalValue::Reach(m);
    gm->BestScore = GlobalValue::HighScore(m);
    gm->Score = GlobalValue::CurrentScore(m);
    gm->GameMode = m;
    gm->Message = Message;
    gm->TotalLevel = static_cast<int>(Levels.size());
    // A level chosen in the level list is a replay when it is not the reached one: it starts
    // from a score of 0 and never lowers the stored progress.
    const int chosen = GlobalValue::chosenLevel;
    gm->CurrentLevel = chosen > 0 ? std::clamp(chosen, 1, std::max(1, gm->TotalLevel)) : reach;
    gm->isReplay = gm->CurrentLevel != reach;
    if (gm->isReplay) gm->Score = 0;
    else GlobalValue::chosenLevel = 0;  // the reached level: the mode's own road from here on
    // A mode at its first level grants the full allowance; later levels carry what is left.
    gm->HintLeft = reach == 1 ? Hint : GlobalValue::HINT(m);
    gm->SwapLeft = reach == 1 ? Swap : GlobalValue::SWAP(m);
    CheckLevel();
}

void GameMode_Classic::CheckLevel() {
    if (Levels.empty()) {
        pl::Log::Error("GameMode_Classic " + GameModeName + " has no level boards");
        return;
    }
    // A Reach past the last board (levels were removed) plays the last one; 0 or less the first.
    const int last = static_cast<int>(Levels.size()) - 1;
    const int index = std::clamp(GameManager::Instance->CurrentLevel - 1, 0, last);
    const size_t i = static_cast<size_t>(index);
    if (i < LevelMessages.size() && !LevelMessages[i].empty()) GameManager::Instance->Message = LevelMessages[i];
    if (HandleGameplay* board = Levels[i].get()) board->gameObject()->SetActive(true);
}

}  // namespace pairlink

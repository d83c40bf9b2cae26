#include "game/GameMode_Classic.h"

#include <algorithm>

#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "game/LevelKeeper.h"
#include "game/SavedLevel.h"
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
    std::optional<SavedLevelState> kept = SavedLevel::Read(m);
    if (kept && kept->won) {
        FinishKeptWin(*kept);
        kept.reset();
    }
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
    if (kept) ContinueKept(*kept);
}

void GameMode_Classic::FinishKeptWin(const SavedLevelState& won) {
    // The app stopped while a win was being written: write it again, as next would.
    GameManager* gm = GameManager::Instance.get();
    gm->GameMode = GameModeName;
    gm->CurrentLevel = won.level;
    gm->TotalLevel = static_cast<int>(Levels.size());
    gm->Score = won.score;
    gm->BestScore = won.bestScore;
    gm->HintLeft = won.hints;
    gm->SwapLeft = won.swaps;
    // A win on an earlier level played again never lowers the reached level.
    gm->isReplay = won.level < GlobalValue::Reach(GameModeName);
    gm->SaveLevel();
    SavedLevel::Clear(GameModeName);
    pl::Log::Info("Win of " + GameModeName + " level " + std::to_string(won.level) + " written");
}

void GameMode_Classic::ContinueKept(const SavedLevelState& kept) {
    GameManager* gm = GameManager::Instance.get();
    HandleGameplay* board = HandleGameplay::Instance.get();
    std::string why;
    if (kept.level != gm->CurrentLevel)
        why = "it is level " + std::to_string(kept.level) + ", the mode is at level " + std::to_string(gm->CurrentLevel);
    else if (!board)
        why = "no board to show it";
    else
        SavedLevel::Fits(kept, *board, why);
    if (!why.empty()) {
        SavedLevel::SetAside(GameModeName, why);
        return;
    }
    gm->Score = kept.score;
    gm->BestScore = std::max(gm->BestScore, kept.bestScore);
    gm->Combo = kept.combo;
    gm->HintLeft = kept.hints;
    gm->SwapLeft = kept.swaps;
    board->resumeTiles = kept.tiles;
    // Laid out at once, so the board never lists the tiles that had left.
    board->Resume();
    if (LevelKeeper* keeper = gm->GetComponent<LevelKeeper>()) keeper->continued = kept;
    const long left = std::count_if(kept.tiles.begin(), kept.tiles.end(), [](const SavedTile& t) { return t.onBoard; });
    pl::Log::Info("Continuing " + GameModeName + " level " + std::to_string(kept.level) + ": " + std::to_string(left) +
                  " tiles, score " + std::to_string(kept.score));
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

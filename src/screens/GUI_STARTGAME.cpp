/*
 * Copies the game manager's texts into the panel once; without a manager the designer's texts
 * stay.
 */
#include "screens/GUI_STARTGAME.h"

#include <string>

#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "platform/ui/Text.h"

namespace pairlink {

void GUI_STARTGAME::Start() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    if (auto* t = mode.get()) t->text = gm->GameMode;
    if (auto* t = level.get()) t->text = "Level: " + std::to_string(gm->CurrentLevel);
    if (auto* t = message.get()) t->text = gm->Message;
    const HandleGameplay* board = HandleGameplay::Instance.get();
    // Only a board that resumed a level changes the caption; otherwise it keeps its designer-set
    // text.
    if (auto* t = play.get(); t && board && board->resumed) t->text = "Continue";
}

}  // namespace pairlink

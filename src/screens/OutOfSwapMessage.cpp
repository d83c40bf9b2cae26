/*
 * Chooses the panel's texts from the manager's recorded end reason each time it is enabled, so
 * endReason must be set before the panel opens.
 */
#include "screens/OutOfSwapMessage.h"

#include "game/GameManager.h"
#include "platform/ui/Text.h"

namespace pairlink {

void OutOfSwapMessage::OnEnable() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    using Why = GameManager::EndReason;
    const Why why = gm->endReason;
    // The dead-board texts are the default, so a reason not tested below shows them too.
    const std::string* t = &deadBoardTitle;
    const std::string* m = &deadBoard;
    if (why == Why::WrongPick) t = &wrongPickTitle, m = &wrongPick;
    if (why == Why::SameTileTwice) t = &sameTileTitle, m = &sameTile;
    const bool modeStartsOver = why == Why::DeadBoard && !gm->isReplay;
    if (why == Why::DeadBoard && gm->isReplay) m = &replayDeadBoard;
    if (pl::Text* w = title.get()) w->text = *t;
    if (pl::Text* w = text.get()) w->text = *m;
    if (pl::Text* w = restartCaption.get()) w->text = modeStartsOver ? restartMode : restartLevel;
}

}  // namespace pairlink

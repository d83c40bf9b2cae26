#include "screens/OutOfSwapMessage.h"

#include "board/HandleGameplay.h"
#include "platform/ui/Text.h"

namespace pairlink {

void OutOfSwapMessage::OnEnable() {
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!board) return;
    // A board that still holds a pair was not dead: a wrong pick opened the panel.
    const bool wrong = board->AnyLinkable();
    if (pl::Text* t = title.get()) t->text = wrong ? wrongPickTitle : deadBoardTitle;
    if (pl::Text* t = text.get()) t->text = wrong ? wrongPick : deadBoard;
}

}  // namespace pairlink

#pragma once
#include <string>
#include <vector>

#include "game/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pairlink {

class HandleGameplay;
struct SavedLevelState;

// The level container of one mode (Classic and arcade alike). When it starts it loads the
// mode's stored progress into the game, decides the hint and swap allowances and switches on
// the board of the level to be played.
class GameMode_Classic : public pl::Component, public IListener {
public:
    // Designer-set.
    std::string GameModeName = "Game Mode";  // prefix of the mode's stored keys; title of the start panel
    std::string Message = "Message of the game mode";
    std::vector<pl::Ref<HandleGameplay>> Levels;  // level n is Levels[n - 1]
    // The start panel's text of each level (same order as Levels); an empty or missing one
    // shows the mode's Message.
    std::vector<std::string> LevelMessages;
    int Hint = 9;   // granted while the mode is at level 1
    int Swap = 15;

    void Start() override;

    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

private:
    void CheckLevel();
    // A level kept in the store: a win whose writing was cut short is written again; a level
    // in play is continued on the activated board, or set aside when it does not fit.
    void FinishKeptWin(const SavedLevelState& won);
    void ContinueKept(const SavedLevelState& kept);
};

}  // namespace pairlink

/*
 * Compares, on each frame of play, a hash of the board and counters with the one taken at the last
 * write, and writes the level again when it differs or the clock has moved on by clockInterval. A
 * continued level first gets its clock, combo and star bar back in Update; until then Keep
 * refuses, so the stored entry is not overwritten with half-restored values. A win goes through
 * KeepWin, while a loss clears the entry and blocks further keeping.
 */
#include "game/LevelKeeper.h"

#include <functional>

#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "game/UI_StarsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"

namespace pairlink {
namespace {
using State = GameManager::GameState;

UI_StarsManager* Stars(pl::Component& c) { return c.gameObject()->scene()->FindObjectOfType<UI_StarsManager>(); }
}  // namespace

void LevelKeeper::Awake() {
    suspendHandler_ = pl::Application::OnSuspend([this] { Keep(); });
}

// The handler captures this, so it must be gone before the component is.
void LevelKeeper::OnDestroy() { pl::Application::RemoveSuspendHandler(suspendHandler_); }

// The clock is left out: it moves every frame and would force a write each time, so Update watches
// it apart through lastClock_.
size_t LevelKeeper::Fingerprint() const {
    const GameManager* gm = GameManager::Instance.get();
    const HandleGameplay* board = HandleGameplay::Instance.get();
    if (!gm || !board) return 0;
    size_t h = board->model.Hash();
    for (int v : {gm->Score, gm->Combo, gm->HintLeft, gm->SwapLeft, gm->BestScore})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

void LevelKeeper::Keep() {
    GameManager* gm = GameManager::Instance.get();
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!gm || !board || over_ || gm->leaving || continued) return;
    if (gm->State != State::Playing && gm->State != State::Pause) return;
    SavedLevel::Write(SavedLevel::Capture(*gm, *board, Stars(*this)));
    pl::Log::Info("Level kept: " + std::to_string(board->model.tilesLeft()) + " tiles, score " + std::to_string(gm->Score));
    last_ = Fingerprint();
    lastClock_ = gm->time;
}

void LevelKeeper::Update() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    if (continued && gm->isPlaying) {
        // The game has started: the clock and the star bar go on from where they were.
        gm->time = continued->time;
        gm->Combo = continued->combo;
        if (UI_StarsManager* stars = Stars(*this))
            stars->Restore(continued->starOffset, continued->starTarget, continued->starFill, continued->stars,
                           continued->threeStars);
        continued.reset();
        Keep();
        return;
    }
    // The score can still change after the win was kept; the win is then written again with the
    // new score.
    if (gm->State == State::GameSuccess && winScore_ && *winScore_ != gm->Score) KeepWin();
    if (gm->State != State::Playing) return;
    // last_ starts at 0, so a fresh level is normally written on its first playing frame.
    if (Fingerprint() != last_ || gm->time - lastClock_ >= clockInterval) Keep();
}

void LevelKeeper::ISuccess() { KeepWin(); }

void LevelKeeper::KeepWin() {
    GameManager* gm = GameManager::Instance.get();
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!gm || !board || gm->leaving) return;
    // First the whole win in one write, then the progress keys as leaving through next would
    // write them; a start that finds the win entry finishes the keys again.
    SavedLevel::Write(SavedLevel::Capture(*gm, *board, Stars(*this)));
    gm->SaveLevel();
    SavedLevel::Clear(gm->GameMode);
    winScore_ = gm->Score;
    pl::Log::Info("Win kept: level " + std::to_string(gm->CurrentLevel) + ", score " + std::to_string(gm->Score));
}

void LevelKeeper::IGameOver() {
    // Without this flag a later pause or suspend could write the lost level back.
    over_ = true;
    if (GameManager* gm = GameManager::Instance.get()) SavedLevel::Clear(gm->GameMode);
}

}  // namespace pairlink

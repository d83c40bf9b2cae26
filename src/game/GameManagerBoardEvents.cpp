// What the board tells the game: GameManager turns it into the attempt's state, the
// player's counters, the panels and the sounds.
#include "game/GameManager.h"
#include "game/GameScreens.h"
#include "game/GameSounds.h"

namespace pairlink {
namespace {
// The colour of the points that rise from a removed tile.
constexpr pl::Color kScoreYellow{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
}  // namespace

bool GameManager::BoardInPlay() const { return State == GameState::Playing; }

void GameManager::BoardShownUp() {
    if (IGameScreens* screens = IGameScreens::Current()) screens->FinishInit();
}

void GameManager::SetLevelTimer(float seconds) { Timer = seconds; }

void GameManager::BoardCleared() { Success(); }

void GameManager::BoardDead() { CantLink(); }

void GameManager::RestartLevelClock() { time = 0; }

void GameManager::LinkMade() { Combo += 1; }

void GameManager::LinkRefused(bool sameTile) {
    Combo = 0;
    WrongLink(sameTile);
}

void GameManager::ShowPoints(pl::Vec2 world) { ShowFloatingText(std::nullopt, world, kScoreYellow); }

void GameManager::PlaySound(BoardSound sound) {
    switch (sound) {
        case BoardSound::Pick: PlaySfx(GameSound::Pick); break;
        case BoardSound::Wrong: PlaySfx(GameSound::Wrong); break;
        case BoardSound::Correct: PlaySfx(GameSound::Correct); break;
        case BoardSound::Unlock: PlaySfx(GameSound::Unlock); break;
        case BoardSound::Swap: PlaySfx(GameSound::Swap); break;
    }
}

}  // namespace pairlink

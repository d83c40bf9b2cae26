#include "game/GameManager.h"

#include <algorithm>
#include <climits>

#include "board/HandleGameplay.h"
#include "game/FloatingText.h"
#include "game/GlobalValue.h"
#include "game/SavedLevel.h"
#include "game/GameScreens.h"
#include "game/GameSounds.h"
#include "game/UI_StarsManager.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdNetwork.h"

namespace pairlink {
void GameManager::Awake() {
    IBoardEvents::Install(this, this);
    Instance = this;
    pl::Time::SetTargetFrameRate(targetFramRate);
}

void GameManager::Start() {
    Combo = 0;
    IGameHud* hud = gameObject()->scene()->FindObjectOfType<IGameHud>();
    menuManager = dynamic_cast<pl::Component*>(hud);
}

// No level time passes while the video offer or a full-screen advertisement covers the board.
bool GameManager::ClockCovered() const {
    const IGameScreens* screens = IGameScreens::Current();
    return (screens && screens->VideoOfferShowing()) || pl::AdNetwork::FullScreenShowing();
}

void GameManager::Update() {
    if (isPlaying && !ClockCovered()) time += pl::Time::deltaTime();
    if (BestScore < Score) BestScore = Score;
    // The level's time limit (every level sets one): the clock shows the whole seconds left
    // (halves to the even neighbour), and once that falls below zero the level is lost. The
    // state leaves Playing, so this happens once.
    if (State == GameState::Playing && Timer > 0 && pl::RoundToInt(Timer - time) < 0) OutOfTime();
}

// A scene left while paused must not leave the clock standing still.
void GameManager::OnDisable() { pl::Time::SetTimeScale(1); }
void GameManager::OnDestroy() { pl::Time::SetTimeScale(1); }

template <class Call>
void GameManager::Broadcast(Call call) {
    // By index: a listener may call back in (the pause toggle resumes from inside IPause).
    for (size_t i = 0; i < listeners.size(); ++i) {
        Listener entry = listeners[i];
        if (entry.component) call(*entry.listener);
    }
}

void GameManager::StartGame() {
    State = GameState::Playing;
    startScore = Score;
    listeners = {};
    for (pl::GameObject* obj : gameObject()->scene()->AllObjects(false))
        for (auto& c : obj->components())
            if (auto* l = dynamic_cast<IListener*>(c.get())) listeners.push_back({c.get(), l});
    Broadcast([this](IListener& l) {
        isPlaying = true;
        l.IPlay();
    });
}

void GameManager::Success() {
    State = GameState::GameSuccess;
    Broadcast([](IListener& l) { l.ISuccess(); });
    PlaySfx(GameSound::Winning);
    if (IGameSounds* sounds = IGameSounds::Current()) sounds->SetMusicVolume(0.15f);
}

// In NoMistake one wrong pick ends the attempt the way the clock does: no reset of the mode.
void GameManager::WrongLink(bool sameTile) {
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!board || board->Mode != KuvoGame::GameMode::NoMistake || AttemptOver()) return;
    EndGame(sameTile ? EndReason::SameTileTwice : EndReason::WrongPick);
}

void GameManager::CantLink() {
    if (AttemptOver()) return;  // a check that was under way when the attempt ended
    if (SwapLeft > 0) {
        if (IGameScreens* screens = IGameScreens::Current()) screens->ShowCantLinkBoard();
        return;
    }
    if (!isReplay) GlobalValue::ResetMode(GameMode);  // a replay never lowers the reached level
    EndGame(EndReason::DeadBoard);
}

void GameManager::OutOfTime() {
    if (AttemptOver()) return;
    EndGame(EndReason::TimeUp);
}

// Stops the clock, opens the one end panel of this reason, tells the listeners once and
// plays the game-over sound.
void GameManager::EndGame(EndReason why) {
    endReason = why;
    State = GameState::GameOver;
    isPlaying = false;
    if (IGameScreens* screens = IGameScreens::Current()) {
        if (why == EndReason::TimeUp) screens->ShowRunOutOfTime();
        else screens->ShowRunOutOfSwap();
    }
    Broadcast([](IListener& l) { l.IGameOver(); });
    PlaySfx(GameSound::GameOver);
}

void GameManager::Pause() {
    State = GameState::Pause;
    Broadcast([](IListener& l) { l.IPause(); });
}

void GameManager::UnPause() {
    State = GameState::Playing;
    Broadcast([](IListener& l) { l.IUnPause(); });
}

void GameManager::StoreHintsAndSwaps() {
    GlobalValue::HINT(GameMode, HintLeft);
    GlobalValue::SWAP(GameMode, SwapLeft);
}

void GameManager::RecordLevelStars(int stars) {
    if (stars > GlobalValue::LevelStars(GameMode, CurrentLevel)) GlobalValue::LevelStars(GameMode, CurrentLevel, stars);
}

// A replay moves the reached level on when it passes it, never back, leaves the running
// score alone, and lets Next go on to the following level.
void GameManager::SaveReplay() {
    if (CurrentLevel < TotalLevel && GlobalValue::Reach(GameMode) < CurrentLevel + 1)
        GlobalValue::Reach(GameMode, CurrentLevel + 1);
    GlobalValue::chosenLevel = CurrentLevel < TotalLevel ? CurrentLevel + 1 : 0;
    if (Score > GlobalValue::HighScore(GameMode)) GlobalValue::HighScore(GameMode, Score);
    StoreHintsAndSwaps();
}

void GameManager::SaveLevel() {
    // The level, the scores, the stars and the counts land together or not at all.
    pl::PlayerPrefs::Group together;
    if (State == GameState::GameSuccess) {
        const UI_StarsManager* bar = gameObject()->scene()->FindObjectOfType<UI_StarsManager>();
        RecordLevelStars(std::max(1, bar ? bar->numberStar : 0));
    }
    if (isReplay) return SaveReplay();
    if (CurrentLevel < TotalLevel) {
        GlobalValue::Reach(GameMode, CurrentLevel + 1);
    } else {
        pl::Log::Info("Complete this Mode");
        GlobalValue::ResetMode(GameMode);
    }
    GlobalValue::CurrentScore(GameMode, Score);
    if (Score >= BestScore) GlobalValue::HighScore(GameMode, Score);
    StoreHintsAndSwaps();
}

void GameManager::Home() {
    if (State == GameState::GameSuccess) SaveLevel();
    StoreHintsAndSwaps();
    // Leaving the level: it is not continued at the next start.
    leaving = true;
    SavedLevel::Clear(GameMode);
    pl::Engine::Current().LoadSceneAsync("Home");
}

void GameManager::LevelList() {
    if (State == GameState::GameSuccess) SaveLevel();
    StoreHintsAndSwaps();
    pl::Engine::Current().LoadSceneAsync(kLevelListScene);
}

void GameManager::Next() {
    SaveLevel();
    Restart();
}

void GameManager::Restart() {
    StoreHintsAndSwaps();
    leaving = true;
    SavedLevel::Clear(GameMode);
    pl::Engine::Current().LoadSceneAsync(gameObject()->scene()->buildIndex());
}

void GameManager::DeleteAll() {
    pl::PlayerPrefs::DeleteAll();
    Restart();
}

void GameManager::AddHints() {
    HintLeft += 5;
    GlobalValue::HINT(GameMode, HintLeft);
}

void GameManager::ShowFloatingText(std::optional<std::string> text, pl::Vec2 positon, pl::Color color) {
    const int points = 5 * Combo + 5;
    // A score at the top of its range stays there.
    Score = Score > INT_MAX - points ? INT_MAX : Score + points;
    if (!FloatingText) return;
    pl::Component* hud = menuManager.get();
    pl::GameObject* copy = FloatingText.Instantiate(hud ? hud->gameObject() : nullptr);
    // The HUD lies over the screen: the score rises where the player sees the tile.
    const pl::Vec2 seen = pl::Camera::CurrentWorldView().Show(positon);
    copy->SetPosition({seen.x, seen.y, 0});
    if (!text) text = "+" + std::to_string(points);
    if (auto* ft = copy->GetComponent<pairlink::FloatingText>()) ft->SetText(*text, color);
}

}  // namespace pairlink

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "board/BoardEvents.h"
#include "game/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace pairlink {

// The game controller of the play scene: the state of one attempt at a level, the counters
// the player sees, the listeners of the game's notifications, and the ways out of the scene.
class GameManager : public pl::Component, public IBoardEvents {
public:
    enum class GameState : int32_t { Menu = 0, Playing = 1, GameSuccess = 2, GameOver = 3, Pause = 4 };
    // What ended the attempt, for the end panels' texts.
    enum class EndReason { None, DeadBoard, WrongPick, SameTileTwice, TimeUp };

    static inline pl::Ref<GameManager> Instance;
    static constexpr const char* kLevelListScene = "LevelList";

    // What the screens read and the rules write.
    GameState State = GameState::Menu;
    int Combo = 0;
    std::string GameMode;  // the mode container's name: prefix of the mode's stored keys
    std::string Message;
    int CurrentLevel = 1;
    int TotalLevel = 1;
    int SwapLeft = 0;
    int HintLeft = 0;
    int BestScore = 0;
    int Score = 0;
    float Timer = 0;   // the level's time limit, seconds
    bool isPlaying = false;
    float time = 0;    // elapsed time of the level, seconds
    bool leaving = false;  // restart, next or home was chosen: the scene is going
    EndReason endReason = EndReason::None;
    bool isReplay = false;  // a level chosen in the level list other than the reached one
    int startScore = 0;  // Score when play was pressed

    // Designer-set.
    int targetFramRate = 30;
    float comboTime = 2;
    pl::Template FloatingText;

    pl::Ref<pl::Component> menuManager;  // the HUD (IGameHud), parent of the floating texts

    // Listeners gathered by StartGame; destroyed ones are skipped.
    struct Listener {
        pl::Ref<pl::Component> component;
        IListener* listener = nullptr;
    };
    std::vector<Listener> listeners;

    void StartGame();
    void Success();
    // sameTile: the player tapped the picked tile again.
    void WrongLink(bool sameTile = false);
    void CantLink();
    void OutOfTime();
    void Pause();
    void UnPause();
    void Home();
    // Stores hints and swaps and opens the level list of this mode.
    void LevelList();
    void Next();
    void Restart();
    void DeleteAll();
    void AddHints();
    // Keeps the level's best stars: a won level stores what it earned unless it earned more before.
    void RecordLevelStars(int stars);
    // Scores one removed tile (5 × combo + 5) and shows its points where it was.
    void ShowFloatingText(std::optional<std::string> text, pl::Vec2 positon, pl::Color color);
    // Points earned in this attempt at the level.
    int AttemptScore() const { return Score - startScore; }
    // The attempt has ended in success or game over; no further end can follow.
    bool AttemptOver() const { return State == GameState::GameSuccess || State == GameState::GameOver; }

    // What the board tells the game (GameManagerBoardEvents.cpp).
    bool BoardInPlay() const override;
    void BoardShownUp() override;
    void SetLevelTimer(float seconds) override;
    void BoardCleared() override;
    void BoardDead() override;
    void RestartLevelClock() override;
    void LinkMade() override;
    void LinkRefused(bool sameTile) override;
    void ShowPoints(pl::Vec2 world) override;
    void PlaySound(BoardSound sound) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Writes the mode's progress after a success (reached level, scores, hints and swaps).
    void SaveLevel();

private:
    void SaveReplay();
    void StoreHintsAndSwaps();
    void EndGame(EndReason why);
    bool ClockCovered() const;
    template <class Call> void Broadcast(Call call);
};

}  // namespace pairlink

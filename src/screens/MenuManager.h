#pragma once
#include "game/GameScreens.h"
#include "game/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"

namespace pl {
class GameObject;
class Image;
class Text;
}  // namespace pl

namespace pairlink {

class GameManager;

// Opens and closes the panels of the play scene, holds the in-play music and sound switches,
// and carries the button operations through which the player starts, pauses, restarts,
// advances or leaves a game.
class MenuManager : public pl::Component, public IListener, public IGameScreens {
public:
    static inline pl::Ref<MenuManager> Instance;

    // The panels: shown by activating, hidden by deactivating.
    pl::Ref<pl::GameObject> GUI_StartUI;           // mode, level, message and play
    pl::Ref<pl::GameObject> GUI_UI;                // the HUD
    pl::Ref<pl::GameObject> GUI_Success;           // level complete, with its stars
    pl::Ref<pl::GameObject> GUI_Pause;
    pl::Ref<pl::GameObject> GUI_OutOfSwap;
    pl::Ref<pl::GameObject> GUI_ShowRunOutOfTime;
    pl::Ref<pl::GameObject> GUI_CantLinkItems;     // dead board: offers a swap
    pl::Ref<pl::GameObject> GUI_WIN;               // the mode's last level is done
    pl::Ref<pl::GameObject> GUI_VIDEOADS;          // rewarded-video offer
    pl::Ref<pl::GameObject> Loading;               // shown while the next scene loads

    pl::Ref<pl::Text> swapCantLinkUI;  // swaps left, on the dead-board panel
    pl::Ref<pl::Image> Sound, Music;   // the switches
    pl::Sprite soundOn, soundOff, musicOn, musicOff;

    // Button operations: each plays the click first.
    void PlayGame();
    void Restart();
    void Home();
    void Next();
    void Levels();  // the level list of this mode
    void Pause();  // the same control resumes
    void TurnMusic();
    void TurnSound();

    // Called by the game controller (IGameScreens).
    void FinishInit() override;
    void ShowCantLinkBoard() override;
    void ShowRunOutOfSwap() override;
    void ShowRunOutOfTime() override;
    bool VideoOfferShowing() const override;
    void ShowVideoAdsPanel();
    void WIN();

    void IPlay() override;
    void ISuccess() override;
    void IPause() override;
    void IUnPause() override {}
    void IGameOver() override;

    void Awake() override;
    void Start() override;

private:
    void ShowSwitches();
    void Leave(void (GameManager::*way)());
};

}  // namespace pairlink

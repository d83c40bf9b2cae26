/*
 * Keeps the play scene's panels in step with the game. Buttons pass the player's wishes on to
 * GameManager, while calls from the game open or close panels. Awake has to run first, as it
 * publishes Instance and puts the panels into their starting state. Whether the game is paused is
 * read from the engine's time scale rather than from a member.
 */
#include "screens/MenuManager.h"

#include <string>

#include "audio/SoundManager.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "screens/MenuControls.h"

namespace pairlink {
namespace {
constexpr auto Show = MenuControls::Show;
constexpr auto Click = MenuControls::Click;
GameManager* Game() { return GameManager::Instance.get(); }
}  // namespace

void MenuManager::Awake() {
    // The HUD's Swap opens the video offer through Instance and skips it while this is unset.
    Instance = this;
    IGameScreens::Install(this, this);
    Show(GUI_StartUI, false);
    // The HUD is the one panel left on; the start panel waits for FinishInit.
    Show(GUI_UI, true);
    Show(GUI_Success, false);
    Show(GUI_Pause, false);
    Show(GUI_OutOfSwap, false);
    Show(GUI_ShowRunOutOfTime, false);
    Show(GUI_CantLinkItems, false);
    Show(GUI_WIN, false);
    Show(GUI_VIDEOADS, false);
    Show(Loading, false);
}

void MenuManager::Start() {
    ShowSwitches();
    MenuControls::ApplyMusic(GlobalValue::isMusic);
    // The effects volume was applied by the sound manager when it was created.
}

void MenuManager::ShowSwitches() {
    MenuControls::ShowSwitch(Music, GlobalValue::isMusic, musicOn, musicOff);
    MenuControls::ShowSwitch(Sound, GlobalValue::isSound, soundOn, soundOff);
}

void MenuManager::PlayGame() {
    Click();
    if (GameManager* gm = Game()) gm->StartGame();
}

// Every way out of the scene shows the loading overlay until the next scene replaces this one.
void MenuManager::Leave(void (GameManager::*way)()) {
    Click();
    Show(Loading, true);
    // `way` points to a GameManager method, so the buttons below differ only in the method they
    // pass.
    if (GameManager* gm = Game()) (gm->*way)();
}

void MenuManager::Restart() { Leave(&GameManager::Restart); }
void MenuManager::Home() { Leave(&GameManager::Home); }
void MenuManager::Next() { Leave(&GameManager::Next); }
void MenuManager::Levels() { Leave(&GameManager::LevelList); }

void MenuManager::Pause() {
    Click();
    if (GameManager* gm = Game()) gm->Pause();
}

void MenuManager::TurnMusic() {
    Click();
    GlobalValue::isMusic = !GlobalValue::isMusic;
    ShowSwitches();
    MenuControls::ApplyMusic(GlobalValue::isMusic);
}

void MenuManager::TurnSound() {
    Click();
    GlobalValue::isSound = !GlobalValue::isSound;
    ShowSwitches();
    SoundManager::SoundVolume(GlobalValue::isSound ? 1.f : 0.f);
}

void MenuManager::FinishInit() { Show(GUI_StartUI, true); }

// The count is read once on opening; a later change to SwapLeft reaches the text only with another
// call.
void MenuManager::ShowCantLinkBoard() {
    Show(GUI_CantLinkItems, true);
    if (auto* t = swapCantLinkUI.get())
        if (GameManager* gm = Game()) t->text = std::to_string(gm->SwapLeft);
}

void MenuManager::ShowRunOutOfSwap() { Show(GUI_OutOfSwap, true); }
void MenuManager::ShowRunOutOfTime() { Show(GUI_ShowRunOutOfTime, true); }
void MenuManager::ShowVideoAdsPanel() { Show(GUI_VIDEOADS, true); }

bool MenuManager::VideoOfferShowing() const {
    const pl::GameObject* offer = GUI_VIDEOADS.get();
    return offer && offer->activeSelf();
}
void MenuManager::WIN() { Show(GUI_WIN, true); }

void MenuManager::IPlay() { Show(GUI_StartUI, false); }

// The last level leads to the win panel: with TotalLevel 10, level 9 shows GUI_Success and level
// 10 shows GUI_WIN. Without a manager it is GUI_WIN too.
void MenuManager::ISuccess() {
    GameManager* gm = Game();
    if (gm && gm->CurrentLevel < gm->TotalLevel) Show(GUI_Success, true);
    else Show(GUI_WIN, true);
}

// One control pauses and resumes: the time scale tells which one this press is.
void MenuManager::IPause() {
    // The exact comparison works for the values set here, 0 and 1; a scale of any other value
    // would take the resume branch.
    if (pl::Time::timeScale() == 1) {
        Show(GUI_Pause, true);
        pl::Time::SetTimeScale(0);
        pl::AudioListener::SetVolume(0);
        return;
    }
    Show(GUI_Pause, false);
    // Time runs again before the manager's UnPause is called.
    pl::Time::SetTimeScale(1);
    if (GameManager* gm = Game()) gm->UnPause();
    pl::AudioListener::SetVolume(1);
}

void MenuManager::IGameOver() { Show(GUI_UI, false); }

}  // namespace pairlink

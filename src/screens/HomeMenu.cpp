/*
 * Runs the home scene's buttons. A mode button stores its choice in GlobalValue, raises the
 * loading overlay and asks the engine for the next scene; the play scene and the level list differ
 * only in the scene requested. The switches flip flags in GlobalValue, and the pictures and
 * volumes are then set again from those flags, so the flag has to change first.
 */
#include "screens/HomeMenu.h"

#include "audio/SoundManager.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/GlobalValue.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "screens/MenuControls.h"

namespace pairlink {
namespace {
constexpr auto Show = MenuControls::Show;
constexpr auto Click = MenuControls::Click;
}  // namespace

// Sets the panels whatever state the designer left them in, so the scene opens on the main panel
// alone.
void HomeMenu::Awake() {
    Show(UI, true);
    Show(Classic, false);
    Show(Arcade, false);
    Show(Loading, false);
}

void HomeMenu::Start() {
    ShowSwitches();
    // Applies the current flag at once, without waiting for a press of the switch.
    MenuControls::ApplyMusic(GlobalValue::isMusic);
}

void HomeMenu::ShowSwitches() {
    MenuControls::ShowSwitch(Music, GlobalValue::isMusic, musicOn, musicOff);
    MenuControls::ShowSwitch(Sound, GlobalValue::isSound, soundOn, soundOff);
}

void HomeMenu::OpenMode(KuvoGame::GameMode mode) {
    Click();
    // The mode is written before the load is requested, so it is already in place when the next
    // scene starts.
    GlobalValue::Mode(mode);
    LoadPlay();
}

void HomeMenu::OpenClassicEasy() { OpenMode(KuvoGame::GameMode::ClassicEasy); }
void HomeMenu::OpenClassicMedium() { OpenMode(KuvoGame::GameMode::ClassicMedium); }
void HomeMenu::OpenClassicHard() { OpenMode(KuvoGame::GameMode::ClassicHard); }
void HomeMenu::OpenArcadeNoMistake() { OpenMode(KuvoGame::GameMode::NoMistake); }
void HomeMenu::OpenArcadeExplosion() { OpenMode(KuvoGame::GameMode::Explosion); }
void HomeMenu::OpenArcadeTimeChallenge() { OpenMode(KuvoGame::GameMode::TimeChallenge); }

void HomeMenu::OpenLevels(KuvoGame::GameMode mode) {
    Click();
    GlobalValue::Mode(mode);
    Show(Loading, true);
    pl::Engine::Current().LoadSceneAsync(GameManager::kLevelListScene);
}

void HomeMenu::LoadPlay() {
    Show(Loading, true);
    pl::Engine::Current().LoadSceneAsync("play");
}

void HomeMenu::TurnMusic() {
    Click();
    GlobalValue::isMusic = !GlobalValue::isMusic;
    ShowSwitches();
    MenuControls::ApplyMusic(GlobalValue::isMusic);
}

void HomeMenu::TurnSound() {
    GlobalValue::isSound = !GlobalValue::isSound;
    ShowSwitches();
    SoundManager::SoundVolume(GlobalValue::isSound ? 1.f : 0.f);
    // After the switch: silent when sound was just turned off, full when turned on.
    Click();
}

void HomeMenu::Facebook() {
    Click();
    pl::Application::OpenURL(faceBookLink);
}

void HomeMenu::Twitter() { pl::Application::OpenURL(twitterLink); }

void HomeMenu::RateGame() {
    Click();
    pl::Application::OpenURL(rateGameLink);
}

}  // namespace pairlink

#include "screens/HomeMenu.h"

#include "audio/SoundManager.h"
#include "game/GameMode.h"
#include "game/GlobalValue.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/ui/Image.h"

namespace pairlink {
namespace {
void Show(const pl::Ref<pl::GameObject>& panel, bool on) {
    if (auto* p = panel.get()) p->SetActive(on);
}
void Click() { SoundManager::PlaySfx(&SoundManager::soundClick); }
}  // namespace

void HomeMenu::Awake() {
    Show(UI, true);
    Show(Classic, false);
    Show(Arcade, false);
    Show(Loading, false);
}

void HomeMenu::Start() {
    ShowMusic();
    SoundManager::MusicVolume(GlobalValue::isMusic ? 1.f : 0.f);
    ShowSound();
}

void HomeMenu::ShowMusic() {
    if (auto* m = Music.get()) m->sprite = GlobalValue::isMusic ? musicOn : musicOff;
}

void HomeMenu::ShowSound() {
    if (auto* s = Sound.get()) s->sprite = GlobalValue::isSound ? soundOn : soundOff;
}

void HomeMenu::OpenMode(KuvoGame::GameMode mode) {
    Click();
    GlobalValue::Mode(mode);
    LoadPlay();
}

void HomeMenu::OpenClassicEasy() { OpenMode(KuvoGame::GameMode::ClassicEasy); }
void HomeMenu::OpenClassicMedium() { OpenMode(KuvoGame::GameMode::ClassicMedium); }
void HomeMenu::OpenClassicHard() { OpenMode(KuvoGame::GameMode::ClassicHard); }
void HomeMenu::OpenArcadeNoMistake() { OpenMode(KuvoGame::GameMode::NoMistake); }
void HomeMenu::OpenArcadeExplosion() { OpenMode(KuvoGame::GameMode::Explosion); }
void HomeMenu::OpenArcadeTimeChallenge() { OpenMode(KuvoGame::GameMode::TimeChallenge); }

void HomeMenu::LoadPlay() {
    Show(Loading, true);
    pl::Engine::Current().LoadSceneAsync("play");
}

void HomeMenu::TurnMusic() {
    Click();
    GlobalValue::isMusic = !GlobalValue::isMusic;
    ShowMusic();
    SoundManager::MusicVolume(GlobalValue::isMusic ? 1.f : 0.f);
}

void HomeMenu::TurnSound() {
    GlobalValue::isSound = !GlobalValue::isSound;
    ShowSound();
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

#pragma once
#include <string>

#include "game/GameMode.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"

namespace pl {
class GameObject;
class Image;
}

namespace pairlink {

// The main menu of the home scene: picks a mode and loads the play scene, switches music
// and sound, and opens the three outbound links.
class HomeMenu : public pl::Component {
public:
    pl::Ref<pl::GameObject> UI;       // the main menu panel
    pl::Ref<pl::GameObject> Classic;  // sub-menu of the three Classic modes
    pl::Ref<pl::GameObject> Arcade;   // sub-menu of the three arcade modes
    pl::Ref<pl::GameObject> Loading;  // the loading overlay
    std::string faceBookLink = "your facebook link";
    std::string twitterLink = "your twitter link";
    std::string rateGameLink = "rate link";
    pl::Ref<pl::Image> Sound, Music;  // the switches
    pl::Sprite soundOn, soundOff, musicOn, musicOff;

    void OpenClassicEasy();
    void OpenClassicMedium();
    void OpenClassicHard();
    void OpenArcadeNoMistake();
    void OpenArcadeExplosion();
    void OpenArcadeTimeChallenge();
    // Opens the level list of a mode instead of its reached level.
    void OpenLevels(KuvoGame::GameMode mode);
    void TurnMusic();
    void TurnSound();
    void Facebook();
    void Twitter();
    void RateGame();

    void Awake() override;
    void Start() override;

private:
    void OpenMode(KuvoGame::GameMode mode);
    void LoadPlay();
    void ShowSwitches();
};

}  // namespace pairlink

/*
 * Creates the scene's SoundManager object and fills it with clips looked up by name. Effects are
 * stored in their own fields, and the ones that were found also go into the sounds list; music
 * goes into a separate list.
 */
#include "scenes/SoundSetup.h"

#include "audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace pairlink {

SoundManager* AddSoundManager(pl::Scene& scene) {
    auto* sm = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    auto clip = [](const char* name) { return pl::AudioClip::Get(name); };
    sm->correct = clip("correct");
    sm->pick = clip("pick");
    sm->wrong = clip("wrong");
    sm->winning = clip("winning");
    sm->swap = clip("swap");
    sm->timerOut = clip("timerOut");
    sm->gameover = clip("gameover");
    sm->unlock = clip("unlock");
    sm->soundClick = clip("soundClick");
    for (auto* name : {"music1", "music2"})
        if (auto c = clip(name)) sm->musics.push_back(c);
    // A clip that was not found stays out of the list, so the list holds no null entries.
    for (const auto& c : {sm->correct, sm->pick, sm->wrong, sm->winning, sm->swap, sm->gameover, sm->unlock, sm->soundClick})
        if (c) sm->sounds.push_back(c);
    // Played by name: each star that lights on the success and win panels.
    if (auto c = clip("star")) sm->sounds.push_back(c);
    return sm;
}

}  // namespace pairlink

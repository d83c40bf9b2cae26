/*
 * Plays the scene's sound through three channels made on waking: looping music, a looping timer
 * warning and one-shot effects. The static calls look up the live manager, log and give up when
 * there is none, and otherwise hand over to the instance methods. There a clip sent to the music
 * channel becomes that channel's clip, while other clips go out as one-shots scaled by the effects
 * volume. Volumes live on the channels themselves, so muting is a volume of 0 and not a stop.
 */
#include "audio/SoundManager.h"

#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace pairlink {

SoundManager* SoundManager::Live() {
    SoundManager* sm = instance.get();
    if (!sm) pl::Log::Info("No SoundManager found");
    return sm;
}

pl::AudioSource* SoundManager::MakeChannel(const char* name, bool loop, float volume) {
    // Each channel sits on a child named after it, so the mixer's record tells them apart.
    auto* obj = gameObject()->scene()->CreateObject(name, gameObject());
    auto* src = obj->AddComponent<pl::AudioSource>();
    src->loop = loop;
    src->SetVolume(volume);
    return src;
}

void SoundManager::Awake() {
    instance = this;
    IGameSounds::Install(this, this);
    musicAudio = MakeChannel("musicAudio", true, musicVolume);
    // The warning starts at the music's full volume but follows the sound switch, not the music
    // switch, as the muting below shows.
    timerOutSource = MakeChannel("timerOutSource", true, musicVolume);
    timerOutSource->clip = timerOut;
    soundFx = MakeChannel("soundFx", false, 1);
    // The channels are muted before any music starts, and music is started even when muted, so
    // switching it on later only takes a volume change.
    if (!GlobalValue::isMusic) musicAudio->SetVolume(0);
    if (!GlobalValue::isSound) {
        soundFx->SetVolume(0);
        timerOutSource->SetVolume(0);
    }
    // The channel argument selects the instance overload, which needs no lookup of the live
    // manager. An empty pool has no clip to index, so it leaves the channel silent.
    if (!musics.empty()) PlayMusic(musics[static_cast<size_t>(pl::Random::Range(static_cast<int>(musics.size())))], musicAudio.get());
}

void SoundManager::Start() {
    // A scene left while paused had the master volume at 0; every scene starts audible.
    pl::AudioListener::SetVolume(1);
}

void SoundManager::Update() {
    GameManager* gm = GameManager::Instance.get();
    pl::AudioSource* warn = timerOutSource.get();
    // TimerSound acts only when it is called, so a warning still looping when play stops is ended
    // here. Without a game manager the warning is left alone.
    if (gm && !gm->isPlaying && warn && warn->isPlaying()) warn->Stop();
}

void SoundManager::TimerSound(float timer, int low) {
    pl::AudioSource* warn = timerOutSource.get();
    if (!warn) return;
    bool short_ = timer < static_cast<float>(low);
    // The comparison is strict: with low at 10, a timer of 9.9 starts the warning and 10 stops it.
    // Checking isPlaying lets this be called repeatedly without calling Play again on a running
    // loop.
    if (short_ && !warn->isPlaying()) warn->Play();
    else if (!short_ && warn->isPlaying()) warn->Stop();
}

void SoundManager::MusicVolume(float v) {
    SoundManager* sm = Live();
    if (!sm || !sm->musicAudio) return;
    // With the default musicVolume, 1 becomes 0.7, while 0.5 stays 0.5.
    sm->musicAudio->SetVolume(v == 1 ? sm->musicVolume : v);
}

// Reads the channel's real volume, so after MusicVolume(1) it returns musicVolume and not 1.
// Without a manager or channel it returns 0.
float SoundManager::MusicVolume() {
    SoundManager* sm = Live();
    return sm && sm->musicAudio ? sm->musicAudio->volume() : 0;
}

void SoundManager::SoundVolume(float v) {
    SoundManager* sm = Live();
    if (!sm) return;
    if (sm->soundFx) sm->soundFx->SetVolume(v);
    if (sm->timerOutSource) sm->timerOutSource->SetVolume(v);
}

float SoundManager::SoundVolume() {
    SoundManager* sm = Live();
    return sm && sm->soundFx ? sm->soundFx->volume() : 0;
}

void SoundManager::PlaySfx(const pl::AudioClipRef& clip) {
    if (SoundManager* sm = Live()) sm->PlaySound(clip, sm->soundFx.get());
}

void SoundManager::PlaySfx(const pl::AudioClipRef& clip, float volume) {
    if (SoundManager* sm = Live()) sm->PlaySound(clip, sm->soundFx.get(), volume);
}

void SoundManager::PlaySfx(pl::AudioClipRef SoundManager::*clip) {
    if (SoundManager* sm = Live()) sm->PlaySound(sm->*clip, sm->soundFx.get());
}

void SoundManager::PlaySfx(const std::string& nameSound) {
    if (SoundManager* sm = Live()) sm->PlaySound(nameSound, sm->sounds, sm->soundFx.get());
}

void SoundManager::PlayGameSound(GameSound sound) {
    // A new GameSound needs its own case: clip starts as a null member pointer and is dereferenced
    // after the switch.
    pl::AudioClipRef SoundManager::*clip = nullptr;
    switch (sound) {
        case GameSound::Pick: clip = &SoundManager::pick; break;
        case GameSound::Wrong: clip = &SoundManager::wrong; break;
        case GameSound::Correct: clip = &SoundManager::correct; break;
        case GameSound::Unlock: clip = &SoundManager::unlock; break;
        case GameSound::Swap: clip = &SoundManager::swap; break;
        case GameSound::Winning: clip = &SoundManager::winning; break;
        case GameSound::GameOver: clip = &SoundManager::gameover; break;
    }
    PlaySound(this->*clip, soundFx.get());
}

void SoundManager::PlayNamedSound(const std::string& name) { PlaySound(name, sounds, soundFx.get()); }

void SoundManager::PlayMusic(const std::string& nameMusic) {
    if (SoundManager* sm = Live()) sm->PlaySound(nameMusic, sm->musics, sm->musicAudio.get());
}

void SoundManager::PlayMusic(const pl::AudioClipRef& clip, float /*volume*/) {
    if (SoundManager* sm = Live()) sm->PlayMusic(clip, sm->musicAudio.get());
}

void SoundManager::PlaySound(const pl::AudioClipRef& clip, pl::AudioSource* audioOut, float volume) {
    if (!audioOut) return;
    // Music must take over the channel's clip to loop, so it does not go out as a one-shot; the
    // volume argument has no effect on this route.
    if (audioOut == musicAudio.get()) {
        PlayMusic(clip, audioOut);
        return;
    }
    // The scale is the channel's volume times the requested one: 0.5 and 0.5 pass 0.25, and a
    // muted channel passes 0.
    audioOut->PlayOneShot(clip, (soundFx ? soundFx->volume() : 0) * volume);
}

void SoundManager::PlaySound(const std::string& name, const std::vector<pl::AudioClipRef>& pool, pl::AudioSource* audio) {
    for (const auto& clip : pool) {
        // Empty entries are skipped before their name is read. A name that is not found only logs
        // a line.
        if (clip && clip->name == name) {
            PlaySound(clip, audio);
            return;
        }
    }
    pl::Log::Info("No audio found, check the name correctly");
}

void SoundManager::PlayMusic(const pl::AudioClipRef& clip, pl::AudioSource* audio) {
    if (!audio) return;
    audio->clip = clip;
    audio->Play();
}

}  // namespace pairlink

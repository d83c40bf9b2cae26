#pragma once
#include <string>
#include <vector>

#include "game/GameSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl { class AudioSource; }

namespace pairlink {

// Plays the scene's music and sound effects and applies the player's music and sound
// switches. Each scene that plays sound holds one; the newest publishes itself as
// `instance`, and everyone else plays through the static operations.
class SoundManager : public pl::Component, public IGameSounds {
public:
    static inline pl::Ref<SoundManager> instance;

    // Designer-set clips and pools.
    std::vector<pl::AudioClipRef> musics;  // one is picked at random on creation
    float musicVolume = 0.7f;              // the music's full volume
    std::vector<pl::AudioClipRef> sounds;  // effects found by name
    pl::AudioClipRef correct, pick, wrong, winning, swap, timerOut, gameover, unlock, soundClick;

    // The manager's own channels, made on creation.
    pl::Ref<pl::AudioSource> musicAudio, soundFx, timerOutSource;

    // Music volume: 1 means the designer's `musicVolume`; any other value is used as is.
    static void MusicVolume(float v);
    static float MusicVolume();
    // Effects volume: also the timer warning's.
    static void SoundVolume(float v);
    static float SoundVolume();

    static void PlaySfx(const pl::AudioClipRef& clip);
    static void PlaySfx(const pl::AudioClipRef& clip, float volume);
    static void PlaySfx(const std::string& nameSound);  // the first clip of `sounds` with that name
    // One of the manager's own clips (PlaySfx(&SoundManager::soundClick)), read from the live manager.
    static void PlaySfx(pl::AudioClipRef SoundManager::*clip);
    static void PlayMusic(const std::string& nameMusic);  // the first clip of `musics` with that name
    static void PlayMusic(const pl::AudioClipRef& clip, float volume);  // volume is not used

    // Keeps the looping timer warning playing while timer < low, and stops it otherwise.
    void TimerSound(float timer, int low);

    // How the game is heard (IGameSounds): the manager's own clips, and its named effects.
    void PlayGameSound(GameSound sound) override;
    void PlayNamedSound(const std::string& name) override;
    void SetMusicVolume(float volume) override { MusicVolume(volume); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The live manager, or nullptr after logging that there is none.
    static SoundManager* Live();
    void PlaySound(const pl::AudioClipRef& clip, pl::AudioSource* audioOut, float volume = 1);
    void PlaySound(const std::string& name, const std::vector<pl::AudioClipRef>& pool, pl::AudioSource* audio);
    void PlayMusic(const pl::AudioClipRef& clip, pl::AudioSource* audio);
    pl::AudioSource* MakeChannel(const char* name, bool loop, float volume);
};

}  // namespace pairlink

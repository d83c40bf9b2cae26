#pragma once
#include <string>

#include "board/Installed.h"
#include "platform/core/Log.h"

namespace pairlink {

// The sound effects the game asks for by what happened.
enum class GameSound { Pick, Wrong, Correct, Unlock, Swap, Winning, GameOver };

// How the game is heard. The game owns this interface and knows nothing of the sound
// manager above it; the scene's manager answers (SoundManager installs itself when it
// wakes), and a scene without one stays silent.
class IGameSounds : public Installed<IGameSounds> {
public:
    virtual ~IGameSounds() = default;
    virtual void PlayGameSound(GameSound sound) = 0;
    virtual void PlayNamedSound(const std::string& name) = 0;  // one of the designer's named effects
    virtual void SetMusicVolume(float volume) = 0;             // 1: the designer's full volume
};

// Plays one of the game's effects; silent without a sound manager.
inline void PlaySfx(GameSound sound) {
    if (IGameSounds* sounds = IGameSounds::Current()) sounds->PlayGameSound(sound);
}

// Plays one of the designer's named effects ("star"); says so in the log without a manager.
inline void PlaySfx(const std::string& name) {
    if (IGameSounds* sounds = IGameSounds::Current()) sounds->PlayNamedSound(name);
    else pl::Log::Info("No SoundManager found");
}

}  // namespace pairlink

#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace pairlink::testing {

// Silent clips under the game's clip names, so a headless run records which clip plays on
// which channel and how loud without making any sound. Effects last 0.2 s, the timer
// warning 1 s and the music tracks 20 s; other names have no clip.
inline void InstallTestClips() {
    pl::AudioClip::SetProvider([](const std::string& name) -> std::shared_ptr<pl::AudioClip> {
        float seconds = 0;
        for (const char* fx : {"pick", "wrong", "correct", "unlock", "swap", "winning", "gameover", "soundClick", "star"})
            if (name == fx) seconds = 0.2f;
        if (name == "timerOut") seconds = 1;
        if (name == "music1" || name == "music2") seconds = 20;
        if (seconds == 0) return nullptr;
        auto clip = std::make_shared<pl::AudioClip>();
        clip->name = name;
        clip->sampleRate = 8000;
        clip->samples.assign(static_cast<size_t>(seconds * 8000), 0.f);
        return clip;
    });
}

}  // namespace pairlink::testing

#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"

namespace pl {

class AudioSource;

// The mixer model: which clips play on which channel and how loud. The desktop and web
// backends copy the voices to the sound device each frame; headless runs keep the record.
class AudioMixer {
public:
    struct Voice {
        int id;
        Ref<AudioSource> source;
        std::string channel;   // the channel's object name
        AudioClipRef clip;
        bool loop;
        bool oneShot;
        float volumeScale;     // one-shot scale (1 for the channel clip)
        double position = 0;   // seconds played
    };
    struct Event {
        enum class Kind { Start, Stop } kind;
        std::string clip, channel;
        float volume;          // effective: channel volume × scale × master, 0 when muted
        bool loop;
        double time;           // unscaled time of the event
    };

    static int Start(AudioSource* source, const AudioClipRef& clip, bool loop, bool oneShot, float scale);
    static void StopChannel(const AudioSource* source);  // the channel clip, not its one-shots
    static void StopSource(const AudioSource* source);   // everything of the source
    static bool IsChannelPlaying(const AudioSource* source);
    static void StopAll();
    // Advances voice positions by real time; non-looping voices end with their clip.
    static void Advance(float realDelta);
    static float EffectiveVolume(const Voice& v);

    static const std::vector<Voice>& voices();
    static const std::vector<Event>& events();
    static void ClearEvents();
    static void Reset();
    // Bumped when anything changes, so a backend can skip an unchanged frame.
    static unsigned version();
    static void Touch();
};

}  // namespace pl

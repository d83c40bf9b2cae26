#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace pl {

// A channel of the mixer: one clip that plays (looping or not) plus any number of
// overlapping one-shots, all at the channel's volume times the master volume.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1;
};

// The master volume (0 while paused).
class AudioListener {
public:
    static float volume();
    static void SetVolume(float v);
};

}  // namespace pl

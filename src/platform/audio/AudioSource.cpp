/*
 * Turns calls on a channel into mixer voices. The mixer alone knows what is playing, so isPlaying
 * asks it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"

namespace pl {

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    AudioMixer::Touch();
}

void AudioSource::Play() {
    // Ends the previous channel clip even when no new one can start; one-shots play on.
    AudioMixer::StopChannel(this);
    if (clip && isActiveAndEnabled()) AudioMixer::Start(this, clip, loop, false, 1);
}

void AudioSource::Stop() { AudioMixer::StopChannel(this); }

bool AudioSource::isPlaying() const { return AudioMixer::IsChannelPlaying(this); }

void AudioSource::PlayOneShot(const AudioClipRef& c, float volumeScale) {
    if (c && isActiveAndEnabled()) AudioMixer::Start(this, c, false, true, volumeScale);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// Unlike Stop, this ends the one-shots too.
void AudioSource::OnDisable() { AudioMixer::StopSource(this); }
void AudioSource::OnDestroy() { AudioMixer::StopSource(this); }

}  // namespace pl

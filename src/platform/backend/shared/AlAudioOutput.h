#pragma once
#include <map>
#include <vector>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace pl {

// Plays the mixer's voices on the sound device through OpenAL. Each frame Sync() makes the
// device match pl::AudioMixer::voices(): a source per voice, each clip uploaded once as a
// 16-bit buffer, gain from the voice's effective volume (master volume included, so a
// paused game is silent), and sources of voices that ended are deleted. Without a sound
// device the game runs silently; that is logged once.
class AlAudioOutput {
public:
    // quiet keeps the sound libraries' messages while the device opens (a page of ALSA
    // errors when there is no sound card) off the terminal; the game's log still says
    // whether sound is on. OpenAL Soft's later messages follow ALSOFT_LOGLEVEL.
    explicit AlAudioOutput(bool quiet = false);
    ~AlAudioOutput();
    AlAudioOutput(const AlAudioOutput&) = delete;
    AlAudioOutput& operator=(const AlAudioOutput&) = delete;

    bool ok() const { return context_ != nullptr; }
    void Sync();
    int sourceCount() const { return static_cast<int>(sources_.size()); }
    int bufferCount() const { return static_cast<int>(buffers_.size()); }

private:
    struct Source { unsigned id; float gain; bool loop; };
    unsigned BufferFor(const AudioClipRef& clip);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::map<int, Source> sources_;  // by voice id
    std::map<const AudioClip*, std::pair<AudioClipRef, unsigned>> buffers_;
    std::vector<int> alive_;  // voices heard this frame, kept from frame to frame
};

}  // namespace pl

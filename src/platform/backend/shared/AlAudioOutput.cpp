/*
 * Mirrors the mixer's voices onto OpenAL sources. The constructor opens the device and context,
 * and context_ is set only when both work, so Sync and the destructor do nothing without sound.
 * Sync creates or updates a source for each audible voice, notes its id in alive_, then deletes
 * the sources whose ids are absent. Clips are uploaded on first use, and their buffers stay until
 * the destructor.
 */
#include "platform/backend/shared/AlAudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace pl {
namespace {

ALCdevice* Device(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Context(void* p) { return static_cast<ALCcontext*>(p); }

// Points the process's stderr at /dev/null while it lives. ALSA's messages come from a
// library OpenAL loads itself, so only the file descriptor reaches them.
class MutedStderr {
public:
    explicit MutedStderr(bool on) {
        if (!on) return;
        // Text already buffered is written out before the switch, so it still reaches the real
        // stderr.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~MutedStderr() {
        // Still -1 when muting was not asked for, so there is nothing to restore.
        if (saved_ < 0) return;
        // Whatever was buffered while muted has to leave before the old descriptor returns.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

AlAudioOutput::AlAudioOutput(bool quiet) {
    // Lives until the constructor returns, so stderr comes back on the early returns as well.
    MutedStderr muted(quiet);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("No audio device: the game runs without sound");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context belongs to the device, so on failure it is destroyed before the device is
    // closed.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Info("No audio device: the game runs without sound");
        return;
    }
    device_ = device;
    context_ = context;
    alListenerf(AL_GAIN, 1.f);
}

AlAudioOutput::~AlAudioOutput() {
    if (!context_) return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (auto& [id, s] : sources_) {
        alSourceStop(s.id);
        alDeleteSources(1, &s.id);
    }
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context_));
    alcCloseDevice(Device(device_));
}

unsigned AlAudioOutput::BufferFor(const AudioClipRef& clip) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL wants the size in bytes: 22050 samples of 16 bits are 44100. The rate is raised to at
    // least 1.
    alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)),
                 std::max(1, clip->sampleRate));
    // The buffer keeps the clip alive so that its address stays a unique key.
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void AlAudioOutput::Sync() {
    if (!context_) return;
    auto& alive = alive_;
    alive.clear();
    for (const AudioMixer::Voice& v : AudioMixer::voices()) {
        // Such a voice is not marked alive and gets no source; once its clip has samples, a later
        // Sync starts it.
        if (!v.clip || v.clip->samples.empty()) continue;  // silent, or still being made
        alive.push_back(v.id);
        const float gain = AudioMixer::EffectiveVolume(v);
        auto it = sources_.find(v.id);
        if (it == sources_.end()) {
            ALuint id = 0;
            // Clears any older error, so that the check below speaks only of alGenSources.
            alGetError();
            alGenSources(1, &id);
            // Nothing is stored for the voice, so the next Sync tries again.
            if (alGetError() != AL_NO_ERROR) continue;  // out of sources: this voice stays silent
            alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferFor(v.clip)));
            alSourcei(id, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
            alSourcef(id, AL_GAIN, gain);
            // OpenAL positions mono sounds in space; relative to the listener and at the default
            // position, the source sits on the listener and is not weakened by distance.
            alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcePlay(id);
            sources_[v.id] = {id, gain, v.loop};
            continue;
        }
        Source& s = it->second;
        // The last value sent is remembered, so OpenAL is called only on a change.
        if (s.gain != gain) {
            alSourcef(s.id, AL_GAIN, gain);
            s.gain = gain;
        }
        if (s.loop != v.loop) {
            alSourcei(s.id, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
            s.loop = v.loop;
        }
    }
    // A source that has played to its end is kept until its voice leaves the mixer's list, so it
    // is not started a second time.
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (std::find(alive.begin(), alive.end(), it->first) != alive.end()) {
            ++it;
            continue;
        }
        alSourceStop(it->second.id);
        alDeleteSources(1, &it->second.id);
        it = sources_.erase(it);
    }
}

}  // namespace pl

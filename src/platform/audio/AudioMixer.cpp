/*
 * Holds one list of voices for all sources, plus a record of starts and stops. Sources add and
 * remove voices, and Advance moves them along in real time and drops the finished ones. Changes
 * raise a version number that readers can compare. Loudness is not stored in a voice but computed
 * from its source, its scale and the master volume when asked for.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace pl {
namespace {
struct State {
    std::vector<AudioMixer::Voice> voices;
    std::vector<AudioMixer::Event> events;
    int nextId = 1;
    float master = 1;
    unsigned version = 1;
};
State& S() {
    static State s;
    return s;
}
void Record(AudioMixer::Event::Kind kind, const AudioMixer::Voice& v) {
    auto& ev = S().events;
    // Bounds the record: at 100001 events the oldest 50000 go, leaving 50001 before the new one is
    // added.
    if (ev.size() > 100000) ev.erase(ev.begin(), ev.begin() + 50000);
    ev.push_back({kind, v.clip ? v.clip->name : "", v.channel, AudioMixer::EffectiveVolume(v), v.loop, Time::unscaledTime()});
}
}  // namespace

float AudioListener::volume() { return S().master; }
void AudioListener::SetVolume(float v) {
    S().master = std::clamp(v, 0.f, 1.f);
    AudioMixer::Touch();
}

float AudioMixer::EffectiveVolume(const Voice& v) {
    AudioSource* s = v.source.get();
    // A voice whose source is gone counts as silent until Advance drops it.
    if (!s || s->mute) return 0;
    return s->volume() * v.volumeScale * S().master;
}

int AudioMixer::Start(AudioSource* source, const AudioClipRef& clip, bool loop, bool oneShot, float scale) {
    auto& st = S();
    // The object's name is copied, so later events can name the channel without reaching for the
    // source.
    Voice v{st.nextId++, source, source->gameObject()->name, clip, loop, oneShot, scale, 0};
    st.voices.push_back(v);
    Record(Event::Kind::Start, v);
    Touch();
    return v.id;
}

void AudioMixer::StopChannel(const AudioSource* source) {
    auto& vs = S().voices;
    // Stops are recorded before the erase, while the voices still exist to be described.
    for (auto& v : vs)
        if (v.source.get() == source && !v.oneShot) Record(Event::Kind::Stop, v);
    std::erase_if(vs, [&](const Voice& v) { return v.source.get() == source && !v.oneShot; });
    Touch();
}

void AudioMixer::StopSource(const AudioSource* source) {
    auto& vs = S().voices;
    for (auto& v : vs)
        if (v.source.get() == source) Record(Event::Kind::Stop, v);
    std::erase_if(vs, [&](const Voice& v) { return v.source.get() == source; });
    Touch();
}

bool AudioMixer::IsChannelPlaying(const AudioSource* source) {
    for (auto& v : S().voices)
        if (v.source.get() == source && !v.oneShot) return true;
    return false;
}

void AudioMixer::StopAll() {
    for (auto& v : S().voices) Record(Event::Kind::Stop, v);
    S().voices.clear();
    Touch();
}

void AudioMixer::Advance(float realDelta) {
    AudioClip::PrepareStep();  // clips made in the background arrive between frames
    auto& vs = S().voices;
    size_t before = vs.size();
    for (auto& v : vs) {
        v.position += realDelta;
        // A 2 s loop at 1.5 s that advances by 1 s wraps to 0.5 s. A clip without samples has
        // length 0 and must skip the loop, which would never end.
        if (v.loop && v.clip && v.clip->length() > 0)
            while (v.position >= v.clip->length()) v.position -= v.clip->length();
    }
    std::erase_if(vs, [](const Voice& v) {
        return !v.source || (!v.loop && (!v.clip || v.position >= v.clip->length()));
    });
    // Moving positions alone is not a change; only dropped voices raise the version here.
    if (vs.size() != before) Touch();
}

const std::vector<AudioMixer::Voice>& AudioMixer::voices() { return S().voices; }
const std::vector<AudioMixer::Event>& AudioMixer::events() { return S().events; }
void AudioMixer::ClearEvents() { S().events.clear(); }
// The id counter and version are not reset, so ids stay distinct across engines and a reader still
// notices the change.
void AudioMixer::Reset() {
    auto& s = S();
    s.voices.clear();
    s.events.clear();
    s.master = 1;
    Touch();
}
unsigned AudioMixer::version() { return S().version; }
void AudioMixer::Touch() { ++S().version; }

}  // namespace pl

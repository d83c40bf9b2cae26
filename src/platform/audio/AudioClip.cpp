/*
 * Keeps one cache of clips by name, filled on demand by Get or ahead of time through a queue.
 * Queued clips enter the cache empty; PrepareStep has them made one by one, and HandOver fills the
 * very objects that callers already hold. The registry has no lock, so its functions belong on one
 * thread; only the provider runs on the worker.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <map>

namespace pl {
namespace {

using Provider = std::function<std::shared_ptr<AudioClip>(const std::string&)>;

struct Registry {
    Provider provider;
    std::map<std::string, std::shared_ptr<AudioClip>> cache;
    // Background preparation: clips waiting their turn, and the one being made.
    std::deque<std::shared_ptr<AudioClip>> queue;
    std::shared_ptr<AudioClip> working;
    std::future<std::shared_ptr<AudioClip>> made;
};

Registry& R() {
    static Registry r;
    return r;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// The made clip's samples go into the clip everyone already holds.
void HandOver(AudioClip& target, const std::shared_ptr<AudioClip>& made) {
    if (made) {
        target.sampleRate = made->sampleRate;
        target.samples = std::move(made->samples);
    }
    // Set even when the provider gave nothing; the clip then counts as finished and stays empty.
    target.ready = true;
}

void WaitForWorker() {
    auto& r = R();
    if (!r.working) return;
    // get() blocks until the worker is done, so PrepareStep polls before coming here.
    HandOver(*r.working, r.made.get());
    r.working.reset();
}

}  // namespace

std::vector<int16_t> AudioClip::FromFloat(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // 1 becomes 32767, -1 becomes -32767 and 0.5 becomes 16384; the clamp keeps the cast
        // within 16 bits.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
    });
    return pcm;
}

std::shared_ptr<AudioClip> AudioClip::Get(const std::string& name) {
    auto& r = R();
    if (auto it = r.cache.find(name); it != r.cache.end()) return it->second;
    if (!r.provider) return nullptr;
    auto clip = r.provider(name);
    // A null result is not cached, so the same name asks the provider again next time.
    if (clip) r.cache[name] = clip;
    return clip;
}

void AudioClip::SetProvider(std::function<std::shared_ptr<AudioClip>(const std::string&)> provider) {
    // Clearing comes first, so no clip of the old provider stays cached under the new one.
    ClearCache();
    R().provider = std::move(provider);
}

void AudioClip::ClearCache() {
    auto& r = R();
    WaitForWorker();
    for (auto& clip : r.queue) clip->ready = true;  // stays silent: nobody makes it now
    r.queue.clear();
    r.cache.clear();
}

void AudioClip::PrepareInBackground(const std::vector<std::string>& names) {
    auto& r = R();
    if (!r.provider) return;
    for (const std::string& name : names) {
        // Skips names already made or queued, so a repeated name is prepared once.
        if (r.cache.count(name)) continue;
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->ready = false;
        r.cache[name] = clip;
        r.queue.push_back(clip);
    }
}

void AudioClip::PrepareStep() {
    auto& r = R();
    if (r.working) {
        if (r.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        WaitForWorker();
    }
    if (r.queue.empty()) return;
    std::shared_ptr<AudioClip> next = r.queue.front();
    r.queue.pop_front();
    if (!kThreads) {
        HandOver(*next, r.provider(next->name));
        return;
    }
    r.working = next;
    // The task holds its own copies of the provider and name, and touches nothing in the registry.
    r.made = std::async(std::launch::async, [provider = r.provider, name = next->name] { return provider(name); });
}

bool AudioClip::Preparing() { return R().working || !R().queue.empty(); }

void AudioClip::FinishPreparing() {
    while (Preparing()) {
        WaitForWorker();
        PrepareStep();
    }
}

}  // namespace pl

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pl {

// A sound: mono 16-bit samples at a sample rate (half the memory of floats, and what the
// sound device takes as it is).
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    bool ready = true;  // false while it is still being made in the background (silent until then)
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0; }

    // Samples in [-1, 1] (clipped) as 16-bit.
    static std::vector<int16_t> FromFloat(const std::vector<float>& samples);

    // The game's clips by name. A provider (installed by the app or a test) makes a clip the
    // first time it is asked for; without one, or for an unknown name, Get gives nullptr.
    static std::shared_ptr<AudioClip> Get(const std::string& name);
    static void SetProvider(std::function<std::shared_ptr<AudioClip>(const std::string&)> provider);
    static void ClearCache();

    // Has the provider make these clips one after another in the background, in this
    // order, so that nothing waits for them: Get gives each at once, silent and not ready
    // until it is made. Where threads exist the provider runs on a worker thread; elsewhere
    // it makes one clip per frame. Needs a provider that is safe to call off the main thread.
    static void PrepareInBackground(const std::vector<std::string>& names);
    // Once a frame (the mixer calls it): hands over a finished clip and starts the next.
    static void PrepareStep();
    static bool Preparing();
    // Waits until every clip asked for is made.
    static void FinishPreparing();
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace pl

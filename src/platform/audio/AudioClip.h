#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pl {

// A sound: mono samples in [-1, 1] at a sample rate.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0; }

    // The game's clips by name. A provider (installed by the app or a test) makes a clip the
    // first time it is asked for; without one, or for an unknown name, Get gives nullptr.
    static std::shared_ptr<AudioClip> Get(const std::string& name);
    static void SetProvider(std::function<std::shared_ptr<AudioClip>(const std::string&)> provider);
    static void ClearCache();
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace pl

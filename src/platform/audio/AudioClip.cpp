#include "platform/audio/AudioClip.h"

#include <map>

namespace pl {
namespace {
struct Registry {
    std::function<std::shared_ptr<AudioClip>(const std::string&)> provider;
    std::map<std::string, std::shared_ptr<AudioClip>> cache;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Get(const std::string& name) {
    auto& r = R();
    if (auto it = r.cache.find(name); it != r.cache.end()) return it->second;
    if (!r.provider) return nullptr;
    auto clip = r.provider(name);
    if (clip) r.cache[name] = clip;
    return clip;
}

void AudioClip::SetProvider(std::function<std::shared_ptr<AudioClip>(const std::string&)> provider) {
    R().provider = std::move(provider);
    R().cache.clear();
}

void AudioClip::ClearCache() { R().cache.clear(); }

}  // namespace pl

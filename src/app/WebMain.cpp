// pairlink in the browser. The page (web/index.html) has read the player's preferences
// from IndexedDB before main() runs; main() sets the game up, shows the first scene and
// hands the frame loop to the browser. The sounds are made after the first frame, one a
// frame, the music last, so the home screen shows before any synthesis: until its samples
// are made a clip is silent (a looping one, the music, starts once they are there).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/audio/AudioClip.h"
#include "platform/backend/web/IdbPrefs.h"
#include "platform/backend/web/WebRunner.h"
#include "platform/backend/web/WebServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/GameData.h"
#include "scenes/LevelFile.h"
#include "tools/synth/ClipSynth.h"

namespace {

// Clips handed out but not yet synthesised.
std::vector<std::shared_ptr<pl::AudioClip>> waiting;

void InstallDeferredClips() {
    pl::AudioClip::SetProvider([](const std::string& name) -> std::shared_ptr<pl::AudioClip> {
        const std::vector<std::string> known = pl::synth::ClipNames();
        if (std::find(known.begin(), known.end(), name) == known.end()) return nullptr;
        auto clip = std::make_shared<pl::AudioClip>();
        clip->name = name;
        clip->sampleRate = pairlink::kClipSampleRate;
        waiting.push_back(clip);
        return clip;
    });
}

// Synthesises one waiting clip, in the synthesiser's order: effects first, music last.
void MakeNextClip() {
    if (waiting.empty()) return;
    const std::vector<std::string> order = pl::synth::ClipNames();
    const auto rank = [&](const std::shared_ptr<pl::AudioClip>& c) { return std::find(order.begin(), order.end(), c->name) - order.begin(); };
    auto next = std::min_element(waiting.begin(), waiting.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    std::shared_ptr<pl::AudioClip> clip = *next;
    waiting.erase(next);
    clip->samples = pl::AudioClip::FromFloat(pl::synth::SynthesizeClip(clip->name, clip->sampleRate));
}

}  // namespace

int main() {
    pl::Log::SetEcho(true);
    const double started = emscripten_get_now();
    // The page's file system holds the game's data (pairlink.data) in one folder.
    pl::GameData::SetDirectory("/pairlink");
    if (auto levels = pairlink::LevelFile::LoadAll(); !levels.ok()) {
        std::fprintf(stderr, "pairlink: the level files have mistakes:\n%s\n", levels.ErrorText().c_str());
        return 2;
    }
    if (!pl::IdbPrefs::Available())
        pl::Log::Error("Preferences cannot be stored in this browser, progress lasts until the page closes");
    pl::PlayerPrefs::Install(std::make_unique<pl::IdbPrefs>());
    pl::InstallWebServices();
    InstallDeferredClips();
    pairlink::InstallCellLocator();
    pl::Random::SeedFromEntropy();

    pl::WebRunner::Options options;
    options.afterFrame = MakeNextClip;
    // The runner lives as long as the page: the browser calls its frames after main returns.
    static pl::WebRunner runner(options);
    if (!runner.ok()) {
        std::fprintf(stderr, "pairlink: no WebGL context for the game's canvas\n");
        return 1;
    }
    pairlink::RegisterGameScenes(runner.engine());
    runner.engine().LoadScene(0);
    char line[128];
    std::snprintf(line, sizeof line, "Started %.0f ms after the page opened; the set-up took %.0f ms", started,
                  emscripten_get_now() - started);
    pl::Log::Info(line);
    runner.Start();
    return 0;
}

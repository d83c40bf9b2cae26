// pairlink in the browser. The page (web/index.html) has read the player's preferences
// from IndexedDB before main() runs; main() sets the game up, shows the first scene and
// hands the frame loop to the browser. The sounds are made by a worker of their own
// (SynthWorker.cpp), effects first, music last, so no frame waits for them: until its
// samples arrive a clip is silent (a looping one, the music, starts once they are there).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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

// Clips handed out but not yet asked of the sound worker.
std::vector<std::shared_ptr<pl::AudioClip>> waiting;
worker_handle synthWorker = 0;
int clipsAsked = 0, clipsAnswered = 0;

void InstallDeferredClips() {
    pl::AudioClip::SetProvider([](const std::string& name) -> std::shared_ptr<pl::AudioClip> {
        if (!pl::synth::IsClipName(name)) return nullptr;
        auto clip = std::make_shared<pl::AudioClip>();
        clip->name = name;
        clip->sampleRate = pairlink::kClipSampleRate;
        waiting.push_back(clip);
        return clip;
    });
}

void ClipArrived(char* data, int size, void* arg) {
    std::unique_ptr<std::shared_ptr<pl::AudioClip>> clip(static_cast<std::shared_ptr<pl::AudioClip>*>(arg));
    if (++clipsAnswered == clipsAsked) pl::Log::Info("The sounds are ready: " + std::to_string(clipsAnswered));
    if (size <= 0) {
        pl::Log::Error("The sound \"" + (*clip)->name + "\" could not be made: it stays silent");
        return;
    }
    std::vector<float> samples(static_cast<size_t>(size) / sizeof(float));
    std::memcpy(samples.data(), data, samples.size() * sizeof(float));
    (*clip)->samples = pl::AudioClip::FromFloat(samples);
}

// Hands the clips asked for so far to the worker, in the synthesiser's order: effects
// first, music last. The worker answers them one after another.
void AskForClips() {
    if (waiting.empty()) return;
    if (!synthWorker) synthWorker = emscripten_create_worker("synth-worker.js");
    const std::vector<std::string> order = pl::synth::ClipNames();
    const auto rank = [&](const std::shared_ptr<pl::AudioClip>& c) { return std::find(order.begin(), order.end(), c->name) - order.begin(); };
    std::stable_sort(waiting.begin(), waiting.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    for (auto& clip : waiting) {
        std::string ask = std::to_string(clip->sampleRate) + " " + clip->name;
        emscripten_call_worker(synthWorker, "pairlink_synthesize", ask.data(), static_cast<int>(ask.size()), ClipArrived,
                               new std::shared_ptr<pl::AudioClip>(clip));
        ++clipsAsked;
    }
    waiting.clear();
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
    options.afterFrame = AskForClips;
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

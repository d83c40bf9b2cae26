// pairlink in the browser. The page (web/index.html) has read the player's preferences
// from IndexedDB before main() runs; main() sets the game up, shows the first scene and
// hands the frame loop to the browser. The sounds are made after the first frame, one a
// frame, the music last, so the home screen shows before any synthesis.
#include <emscripten/emscripten.h>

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
#include "scenes/LevelFile.h"
#include "tools/synth/ClipSynth.h"

namespace {

// The clips still to be made, in the order the synthesiser lists them (music last).
std::vector<std::string> clipsToMake;

void MakeNextClip() {
    if (clipsToMake.empty()) return;
    const std::string name = clipsToMake.front();
    clipsToMake.erase(clipsToMake.begin());
    pl::AudioClip::Get(name);
}

}  // namespace

int main() {
    pl::Log::SetEcho(true);
    if (auto levels = pairlink::LevelFile::LoadAll(); !levels.ok()) {
        std::fprintf(stderr, "pairlink: the level files have mistakes:\n%s\n", levels.ErrorText().c_str());
        return 2;
    }
    if (!pl::IdbPrefs::Available())
        pl::Log::Error("Preferences cannot be stored in this browser, progress lasts until the page closes");
    pl::PlayerPrefs::Install(std::make_unique<pl::IdbPrefs>());
    pl::InstallWebServices();
    pairlink::InstallClipProvider();
    clipsToMake = pl::synth::ClipNames();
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
    runner.Start();
    return 0;
}

#include "app/GameSetup.h"

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "platform/backend/shared/ScriptPlayer.h"
#if PAIRLINK_HAVE_DESKTOP
#include "platform/backend/desktop/BrowserOpener.h"
#endif
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/Application.h"

#if PAIRLINK_HAVE_SQLITE_PREFS
#include "platform/backend/sqlite/SqlitePrefs.h"
#endif
#if PAIRLINK_HAVE_SYNTH
#include "tools/synth/ClipSynth.h"
#endif
#if __has_include("scenes/BuildList.h")
#include "scenes/BuildList.h"
#define PAIRLINK_HAVE_BUILD_LIST 1
#else
#include "scenes/DemoScene.h"
#endif

namespace pairlink {

void InstallPrefs() {
#if PAIRLINK_HAVE_SQLITE_PREFS
    // A store that cannot be written (read-only, in use, newer, another program's file)
    // gives its readable progress in memory, and says so once.
    pl::PlayerPrefs::Install(pl::SqlitePrefs::OpenForGame());
#else
    pl::PlayerPrefs::Install(nullptr);
#endif
}

void InstallClipProvider(bool synthesize) {
#if PAIRLINK_HAVE_SYNTH
    // Called off the main thread too (see PrewarmClips): it touches nothing shared.
    pl::AudioClip::SetProvider([synthesize](const std::string& name) -> std::shared_ptr<pl::AudioClip> {
        if (!pl::synth::IsClipName(name)) return nullptr;
        auto clip = std::make_shared<pl::AudioClip>();
        clip->name = name;
        clip->sampleRate = kClipSampleRate;
        if (synthesize) clip->samples = pl::AudioClip::FromFloat(pl::synth::SynthesizeClip(name, kClipSampleRate));
        return clip;
    });
#else
    (void)synthesize;
#endif
}

void PrewarmClips() {
#if PAIRLINK_HAVE_SYNTH
    // Effects first, the music loops last: the home screen shows before any of it is made.
    pl::AudioClip::PrepareInBackground(pl::synth::ClipNames());
#endif
}

void RegisterGameScenes(pl::Engine& engine) {
#if PAIRLINK_HAVE_BUILD_LIST
    RegisterScenes(engine);
#else
    engine.AddScene("Demo", BuildDemoScene);
#endif
}

void InstallBrowserOpener() {
#if PAIRLINK_HAVE_DESKTOP
    pl::Application::SetOpener([](const std::string& address) { pl::OpenInBrowser(address); });
#endif
}

void InstallCellLocator() {
    pl::ScriptPlayer::SetCellLocator([](int row, int column) -> std::optional<pl::Vec2> {
        const HandleGameplay* board = HandleGameplay::Instance.get();
        if (!board) return std::nullopt;
        BoardGeometry geometry(*board);
        if (!geometry.OnBoard({row, column})) return std::nullopt;
        return geometry.World({row, column});
    });
}

}  // namespace pairlink

#include "app/GameSetup.h"

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "platform/backend/desktop/BrowserOpener.h"
#include "platform/backend/desktop/ScriptPlayer.h"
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
    try {
        auto store = std::make_unique<pl::SqlitePrefs>();
        pl::Log::Info("Preferences: " + store->Path().string());
        pl::PlayerPrefs::Install(std::move(store));
        return;
    } catch (const std::exception& e) {
        pl::Log::Error(std::string("Preferences cannot be stored on disk, progress lasts until the game closes: ") + e.what());
    }
#endif
    pl::PlayerPrefs::Install(nullptr);
}

void InstallClipProvider() {
#if PAIRLINK_HAVE_SYNTH
    constexpr int kRate = 44100;
    pl::AudioClip::SetProvider([](const std::string& name) -> std::shared_ptr<pl::AudioClip> {
        auto clip = std::make_shared<pl::AudioClip>();
        clip->name = name;
        clip->sampleRate = kRate;
        clip->samples = pl::synth::SynthesizeClip(name, kRate);
        if (clip->samples.empty()) return nullptr;
        return clip;
    });
#endif
}

void PrewarmClips() {
#if PAIRLINK_HAVE_SYNTH
    for (const std::string& name : pl::synth::ClipNames()) pl::AudioClip::Get(name);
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
    pl::Application::SetOpener([](const std::string& address) { pl::OpenInBrowser(address); });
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

// The game's sound reaching a sound device: OpenAL Soft's wave writer stands in for the
// speaker and records what it is sent, so a test can show that a link is heard, and that
// it is not heard with the sound switched off or while the master volume is down.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "WaveFile.h"
#include "app/GameSetup.h"
#include "audio/SoundManager.h"
#include "board/BoardGeometry.h"
#include "board/GridPairSearch.h"
#include "board/HandleGameplay.h"
#include "game/GlobalValue.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/shared/AlAudioOutput.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace pairlink::test {
namespace {

// OpenAL Soft reads its configuration once per process, when the first device opens: one
// wave writer records every case of this binary, one after another, into one file.
std::string WavePath() { return std::string(PAIRLINK_TEST_OUTPUT_DIR) + "/link_sounds.wav"; }

pl::AlAudioOutput& Speaker() {
    static pl::AlAudioOutput* speaker = [] {
        const std::string conf = WavePath() + ".conf";
        std::filesystem::remove(WavePath());
        std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << WavePath() << "\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        return new pl::AlAudioOutput;
    }();
    return *speaker;
}

std::uintmax_t Recorded() {
    std::error_code ec;
    auto size = std::filesystem::file_size(WavePath(), ec);
    return ec ? 0 : size;
}

// The wave writer mixes in real time: wait (at most a few seconds) until it has written
// `bytes` more than `from`.
std::uintmax_t AwaitRecorded(std::uintmax_t from, std::uintmax_t bytes) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline && Recorded() < from + bytes)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Recorded();
}

enum class Switch { SoundOn, SoundOff, MasterDown };

// The bytes of the recording (from, to) in which one case was heard.
struct Span { std::uintmax_t from, to; };

// Starts ClassicEasy, links one pair with the speaker following the mixer, and returns
// the part of the recording that holds the link's sounds and their fading.
Span PlayALink(Switch setting) {
    GlobalValue::isMusic = false;  // only the link's own sounds
    GlobalValue::isSound = true;
    GlobalValue::gameMode = KuvoGame::GameMode::ClassicEasy;
    pl::HeadlessRunner runner(5);
    InstallClipProvider();
    RegisterGameScenes(runner.engine());
    runner.Load("play");
    EXPECT_TRUE(runner.StepUntil([&] { return runner.Find("PlayButton") != nullptr; }, 20));
    runner.TapObject("PlayButton");
    runner.StepSeconds(0.5f);  // the button's click has ended in the mixer
    Speaker().Sync();
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!board) {
        ADD_FAILURE() << "no board";
        return {};
    }
    BoardGeometry geometry(*board);
    auto ids = geometry.Snapshot(*board);
    GridPairSearch search(geometry.rows(), geometry.columns(), ids);
    std::optional<std::pair<int, int>> pair;
    for (int a = 0; a < static_cast<int>(ids.size()) && !pair; ++a)
        for (int b = a + 1; b < static_cast<int>(ids.size()) && !pair; ++b)
            if (ids[static_cast<size_t>(a)] >= 0 && search.Linkable(a, b)) pair = {{a, b}};
    if (!pair) {
        ADD_FAILURE() << "no linkable pair";
        return {};
    }
    if (setting == Switch::SoundOff) SoundManager::SoundVolume(0);
    if (setting == Switch::MasterDown) pl::AudioListener::SetVolume(0);

    // Let what played before die away in the recording, then link.
    const std::uintmax_t second = 48000 * 2 * 4;  // generous: stereo float at 48 kHz
    const Span span{AwaitRecorded(Recorded(), second / 4), 0};
    const size_t before = board->kuvoItems.size();
    for (int cell : {pair->first, pair->second}) {
        runner.TapWorld(geometry.World({cell / geometry.columns(), cell % geometry.columns()}));
        Speaker().Sync();
    }
    EXPECT_EQ(board->kuvoItems.size(), before - 2) << "the pair did not link";
    bool correct = false;
    for (auto& e : runner.sounds()) correct |= e.clip == "correct";
    EXPECT_TRUE(correct) << "the link played no sound";
    // "correct" lasts 0.75 s: record a little more, with the voices left playing.
    return {span.from, AwaitRecorded(span.from, second)};
}

TEST(SoundOutput, ALinkIsHeardAndNothingIsHeardWithSoundOffOrMasterDown) {
    ASSERT_TRUE(Speaker().ok()) << "the wave writer did not open";
    std::vector<std::pair<Switch, Span>> cases;
    for (Switch s : {Switch::SoundOn, Switch::SoundOff, Switch::MasterDown}) cases.emplace_back(s, PlayALink(s));
    delete &Speaker();  // closes the device: the file is complete
    GlobalValue::isMusic = true;

    WaveFile wav = WaveFile::Load(WavePath());
    ASSERT_GT(wav.samples.size(), 10000u) << "the wave writer wrote no sound";
    auto slice = [&](Span span) { return wav.Between(span.from, span.to); };
    WaveFile on = slice(cases[0].second);
    ASSERT_GT(on.samples.size(), 20000u);
    EXPECT_GT(on.Peak(), 0.05) << "the link was not heard";
    EXPECT_GT(on.Rms(), 0.005);
    for (size_t i = 1; i < cases.size(); ++i) {
        WaveFile off = slice(cases[i].second);
        ASSERT_GT(off.samples.size(), 20000u);
        EXPECT_LT(off.Peak(), 0.001) << (i == 1 ? "sound switched off" : "master volume down") << " still heard";
    }
}

// Run by CTest with no usable sound driver (see CMakeLists.txt).
TEST(NoSoundDevice, TheGameRunsSilentlyAndSaysSoOnce) {
    if (!std::getenv("PAIRLINK_TEST_NO_SOUND_DEVICE")) GTEST_SKIP() << "needs a process without a sound driver";
    pl::HeadlessRunner runner;
    pl::AlAudioOutput speaker;
    EXPECT_FALSE(speaker.ok());
    speaker.Sync();  // harmless
    EXPECT_EQ(pl::Log::Count("No audio device: the game runs without sound"), 1);
}

// Without sound (--no-audio) the game's clips exist under their names, so that the game
// behaves the same, but nothing is synthesised: every clip is silent and ready.
TEST(GameClips, WithoutSoundEveryClipIsThereSilentAndNothingIsSynthesised) {
    InstallClipProvider(false);
    for (const char* name : {"pick", "correct", "timerOut", "music1", "music2"}) {
        auto clip = pl::AudioClip::Get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_TRUE(clip->ready);
        EXPECT_TRUE(clip->samples.empty()) << name;
    }
    EXPECT_FALSE(pl::AudioClip::Get("no such clip"));
    InstallClipProvider(true);
    EXPECT_GT(pl::AudioClip::Get("pick")->samples.size(), 1000u);
}

}  // namespace
}  // namespace pairlink::test

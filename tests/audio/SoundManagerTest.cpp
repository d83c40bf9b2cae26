// The sound manager as a player hears it: which clip starts on which channel, how loud,
// and how the music and sound switches, the timer warning and a missing manager behave.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "TestClips.h"
#include "audio/SoundManager.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "scenes/SoundSetup.h"

namespace pairlink {
namespace {

using Kind = pl::AudioMixer::Event::Kind;

// Each test gets its own runner and loads a scene itself, so it can set the switches first. The
// checks read the runner's record of sound events, which goes on across scene loads.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        testing::InstallTestClips();
        // The switches are static and outlast a test, so they are set here and put back by the
        // destructor; a test that turns them off cannot affect the next.
        GlobalValue::isMusic = GlobalValue::isSound = true;
        runner.engine().AddScene("Sound", [](pl::Scene& s) { AddSoundManager(s); });
        runner.engine().AddScene("Silent", [](pl::Scene&) {});
    }
    ~SoundManagerTest() override { GlobalValue::isMusic = GlobalValue::isSound = true; }

    // Needs a loaded scene with a manager. The instance is looked up on each call, so after
    // another load this gives the new manager.
    SoundManager& sm() { return *SoundManager::instance; }
    // Starts of a clip on a channel, in order.
    std::vector<pl::AudioMixer::Event> Starts(const std::string& clip) {
        std::vector<pl::AudioMixer::Event> out;
        for (auto& e : runner.sounds())
            if (e.kind == Kind::Start && e.clip == clip) out.push_back(e);
        return out;
    }
    int Stops(const std::string& clip) {
        int n = 0;
        for (auto& e : runner.sounds()) n += e.kind == Kind::Stop && e.clip == clip;
        return n;
    }

    pl::HeadlessRunner runner{7};
};

TEST_F(SoundManagerTest, MusicStartsAtOnceOnItsOwnLoopingChannelAtTheDesignersVolume) {
    pl::AudioListener::SetVolume(0);  // as a scene left while paused leaves it
    runner.Load("Sound");
    // Either track may have been picked, so the clip's own name is used to find its start.
    auto music = Starts(sm().musicAudio->clip->name);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(sm().musicAudio->clip->name == "music1" || sm().musicAudio->clip->name == "music2");
    EXPECT_EQ(music[0].channel, "musicAudio");
    EXPECT_TRUE(music[0].loop);
    EXPECT_FLOAT_EQ(sm().musicAudio->volume(), 0.7f);
    EXPECT_FLOAT_EQ(sm().timerOutSource->volume(), 0.7f);
    EXPECT_EQ(sm().timerOutSource->clip->name, "timerOut");
    EXPECT_FALSE(sm().timerOutSource->isPlaying());
    EXPECT_FLOAT_EQ(pl::AudioListener::volume(), 1);
}

TEST_F(SoundManagerTest, EveryTrackOfThePoolGetsPicked) {
    std::set<std::string> picked;
    // A load can repeat a track, so loading goes on until both names are seen; the limit of 20
    // makes a track that never comes up a failed comparison instead of an endless loop.
    for (int i = 0; i < 20 && picked.size() < 2; ++i) {
        runner.Load("Sound");
        picked.insert(sm().musicAudio->clip->name);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"music1", "music2"}));
}

TEST_F(SoundManagerTest, MusicVolumeOneMeansTheDesignersVolumeAndOtherValuesAreTakenAsTheyAre) {
    runner.Load("Sound");
    struct Case { float set, expected; };
    // The last 1 follows 0.15, which shows that the 0.7 comes back from a kept value and is not
    // worked out from the current volume.
    for (auto c : {Case{0, 0}, Case{1, 0.7f}, Case{0.5f, 0.5f}, Case{0.15f, 0.15f}, Case{1, 0.7f}}) {
        SoundManager::MusicVolume(c.set);
        EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), c.expected) << "set " << c.set;
        EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 1);  // the effects are not touched
    }
    // The sound volume covers two channels, effects and timer warning, while the music stays at
    // the 0.7 left by the last case.
    SoundManager::SoundVolume(0);
    EXPECT_FLOAT_EQ(sm().soundFx->volume(), 0);
    EXPECT_FLOAT_EQ(sm().timerOutSource->volume(), 0);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.7f);
}

TEST_F(SoundManagerTest, EffectsPlayOnceOnTheEffectsChannelScaledByTheSoundVolume) {
    runner.Load("Sound");
    SoundManager::PlaySfx(sm().pick);
    SoundManager::PlaySfx(sm().correct, 0.5f);
    SoundManager::PlaySfx(std::string("wrong"));
    SoundManager::PlaySfx(sm().pick);  // one-shots overlap
    ASSERT_EQ(Starts("pick").size(), 2u);
    EXPECT_EQ(Starts("pick")[0].channel, "soundFx");
    EXPECT_FALSE(Starts("pick")[0].loop);
    EXPECT_FLOAT_EQ(Starts("pick")[0].volume, 1);
    // The recorded volume is the call's volume times the channel's: 0.5 times 1 here, and 0 once
    // the sound volume is 0.
    EXPECT_FLOAT_EQ(Starts("correct").at(0).volume, 0.5f);
    EXPECT_FLOAT_EQ(Starts("wrong").at(0).volume, 1);

    SoundManager::SoundVolume(0);
    // A muted effect is still started and recorded, so the check is on volume 0 and not on a
    // missing event.
    SoundManager::PlaySfx(sm().swap);
    EXPECT_FLOAT_EQ(Starts("swap").at(0).volume, 0);
}

TEST_F(SoundManagerTest, NamesThatNoClipHasAreLoggedAndPlayNothing) {
    runner.Load("Sound");
    // The load has already started the music, so silence is judged against this count and not
    // against zero.
    size_t before = runner.sounds().size();
    SoundManager::PlaySfx(std::string("Pick"));  // names compare exactly
    SoundManager::PlayMusic(std::string("music3"));
    EXPECT_EQ(pl::Log::Count("No audio found, check the name correctly"), 2);
    EXPECT_EQ(runner.sounds().size(), before);
}

TEST_F(SoundManagerTest, PlayMusicSwitchesTheTrackAndIgnoresItsVolumeArgument) {
    runner.Load("Sound");
    SoundManager::PlayMusic(std::string("music2"));
    EXPECT_EQ(sm().musicAudio->clip->name, "music2");
    SoundManager::PlayMusic(pl::AudioClip::Get("music1"), 0.1f);
    EXPECT_EQ(sm().musicAudio->clip->name, "music1");
    EXPECT_TRUE(sm().musicAudio->isPlaying());
    // The load may have picked music1 too, so the last start is the one PlayMusic caused; it has
    // 0.7 and not the 0.1 passed.
    EXPECT_FLOAT_EQ(Starts("music1").back().volume, 0.7f);
}

TEST_F(SoundManagerTest, SwitchesOffAtCreationSilenceMusicEffectsAndTheTimerWarning) {
    // Set before the load because the manager takes the switches into account when it is created.
    GlobalValue::isMusic = false;
    GlobalValue::isSound = false;
    runner.Load("Sound");
    EXPECT_FLOAT_EQ(sm().musicAudio->volume(), 0);
    SoundManager::PlaySfx(sm().pick);
    // A timer of 1 is below the threshold of 3, so the loop does start, at volume 0.
    sm().TimerSound(1, 3);
    EXPECT_FLOAT_EQ(Starts("pick").at(0).volume, 0);
    EXPECT_FLOAT_EQ(Starts("timerOut").at(0).volume, 0);
}

TEST_F(SoundManagerTest, TimerWarningLoopsBelowTheThresholdAndStopsAtOrAboveIt) {
    runner.Load("Sound");
    struct Step { float timer; bool playing; int starts; };
    // The starts add up over the table: 3 is not below the threshold, 2 starts the loop, and
    // further low values, even -1, leave it running. Back at 3 it stops, so 2.999 needs a second
    // start.
    const Step steps[] = {{3, false, 0}, {2, true, 1}, {2, true, 1}, {1, true, 1}, {-1, true, 1},
                          {3, false, 1}, {2.999f, true, 2}, {4, false, 2}};
    for (auto s : steps) {
        sm().TimerSound(s.timer, 3);
        EXPECT_EQ(sm().timerOutSource->isPlaying(), s.playing) << "timer " << s.timer;
        EXPECT_EQ(Starts("timerOut").size(), static_cast<size_t>(s.starts)) << "timer " << s.timer;
    }
    EXPECT_TRUE(Starts("timerOut").at(0).loop);
    EXPECT_EQ(Starts("timerOut").at(0).channel, "timerOutSource");
}

TEST_F(SoundManagerTest, TheWarningStopsOnTheNextFrameOnceTheGameStops) {
    runner.engine().AddScene("Game", [](pl::Scene& s) {
        AddSoundManager(s);
        s.CreateObject("GameManager")->AddComponent<GameManager>();
    });
    runner.Load("Game");
    // Set by hand, as the test does not start a game through the controller.
    GameManager::Instance->isPlaying = true;
    sm().TimerSound(2, 3);
    runner.StepFrames(3);
    EXPECT_TRUE(sm().timerOutSource->isPlaying());  // a success keeps isPlaying, and the warning
    GameManager::Instance->isPlaying = false;
    runner.Step();
    EXPECT_FALSE(sm().timerOutSource->isPlaying());
    EXPECT_EQ(Stops("timerOut"), 1);

    // Without a game controller (the home scene) nothing stops it.
    runner.Load("Sound");
    sm().TimerSound(2, 3);
    runner.StepFrames(3);
    EXPECT_TRUE(sm().timerOutSource->isPlaying());
}

TEST_F(SoundManagerTest, EachSceneHasItsOwnManagerAndTheMusicStartsAfresh) {
    runner.Load("Sound");
    // A Ref turns false when its object is destroyed, so it may be tested after the second load,
    // where a plain pointer would dangle.
    pl::Ref<SoundManager> first = SoundManager::instance;
    runner.Load("Sound");
    EXPECT_FALSE(first);
    EXPECT_TRUE(SoundManager::instance);
    // One start per load, added up because each load may pick either track.
    EXPECT_EQ(Starts("music1").size() + Starts("music2").size(), 2u);
    runner.Load("Silent");
    EXPECT_FALSE(SoundManager::instance);
}

// Without a manager in the scene every operation is a logged no-op, not a crash.
TEST_F(SoundManagerTest, WithoutAManagerEveryOperationLogsAndDoesNothing) {
    runner.Load("Silent");
    // A clip that exists, so the missing manager is all that can keep it from playing.
    auto clip = pl::AudioClip::Get("pick");
    const std::pair<const char*, std::function<void()>> ops[] = {
        {"PlaySfx(clip)", [&] { SoundManager::PlaySfx(clip); }},
        {"PlaySfx(clip, volume)", [&] { SoundManager::PlaySfx(clip, 0.5f); }},
        {"PlaySfx(name)", [] { SoundManager::PlaySfx(std::string("pick")); }},
        {"PlayMusic(name)", [] { SoundManager::PlayMusic(std::string("music1")); }},
        {"PlayMusic(clip, volume)", [&] { SoundManager::PlayMusic(clip, 1); }},
        {"MusicVolume = 0", [] { SoundManager::MusicVolume(0); }},
        {"SoundVolume = 1", [] { SoundManager::SoundVolume(1); }},
        {"MusicVolume()", [] { EXPECT_EQ(SoundManager::MusicVolume(), 0); }},
        {"SoundVolume()", [] { EXPECT_EQ(SoundManager::SoundVolume(), 0); }},
    };
    for (auto& [name, op] : ops) {
        // Clearing first ties the expected single message to this one operation.
        pl::Log::Clear();
        op();
        EXPECT_EQ(pl::Log::Count("No SoundManager found"), 1) << name;
    }
    EXPECT_TRUE(runner.sounds().empty());
}

// Clips made in the background (as the game starts: the home screen first, then the sounds)
// are in the manager's hands at once, silent, and sound the moment they are made: the
// manager holds the very clip that the maker fills.
TEST_F(SoundManagerTest, ClipsMadeInTheBackgroundAreHeldAtOnceAndFilledWhenMade) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no threads: its clips are made one a frame";
#endif
    pl::AudioClip::PrepareInBackground({"pick", "music1"});
    auto music = pl::AudioClip::Get("music1");
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->ready);
    EXPECT_TRUE(music->samples.empty());
    EXPECT_EQ(pl::AudioClip::Get("music1"), music) << "asked twice, one clip";
    runner.Load("Sound");
    ASSERT_FALSE(sm().musics.empty());
    // Compares handles, not contents: the manager's first track is the object fetched above, so
    // filling that object fills the manager's clip as well.
    EXPECT_EQ(sm().musics.front(), music);
    runner.Step();  // each frame hands over what was made and starts the next
    EXPECT_TRUE(pl::AudioClip::Preparing());
    pl::AudioClip::FinishPreparing();
    EXPECT_TRUE(music->ready);
    // The test provider gives music1 160000 samples at 8000 a second, which makes 20 seconds.
    EXPECT_NEAR(music->length(), 20, 1e-3);
    EXPECT_TRUE(pl::AudioClip::Get("pick")->ready);
}

}  // namespace
}  // namespace pairlink

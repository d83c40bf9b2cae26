/*
 * Exercises the services around the engine: opening addresses, random numbers, preferences,
 * animation and sound. The tests are independent of each other, and those that need an engine
 * build their own headless runner, through which they make writes fail or read back the sounds
 * played. Animation and sound are checked by stepping time to points before and after a clip's
 * end.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Application.h"

namespace {
using namespace pl;

TEST(Services, OnlyHttpAndHttpsAddressesAreOpened) {
    HeadlessRunner runner;
    struct Case { const char* url; bool opened; };
    // The scheme matches in either case, but an http or https scheme alone isn't enough: an
    // address with nothing after it, or with spaces and a semicolon, is refused too. Three of the
    // nine cases open, which is the count checked below.
    for (auto c : {Case{"https://example.org/game", true}, {"http://example.org", true}, {"HTTPS://x.org", true},
                   {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"market://details?id=x", false},
                   {"https://x.org; rm -rf ~", false}, {"https://", false}, {"", false}}) {
        EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
    }
    EXPECT_EQ(Application::openedAddresses().size(), 3u);
    EXPECT_TRUE(Log::Contains("Refused to open address 'file:///etc/passwd': only http and https addresses are opened"));
}

TEST(Services, SeededRandomRepeatsAndStaysInRange) {
    Random::Seed(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::Range(7));
    // The same seed restarts the same series, so the second run must match the first number by
    // number.
    Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(7), a[static_cast<size_t>(i)]);
    for (int v : a) EXPECT_TRUE(v >= 0 && v < 7);
    // The upper bound is otherwise excluded; an empty range gives 0.
    EXPECT_EQ(Random::Range(0), 0);
}

TEST(Services, PreferencesGiveDefaultsAndReportFailedWrites) {
    HeadlessRunner runner;
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    PlayerPrefs::SetInt("n", 3);
    PlayerPrefs::SetString("s", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("n", 1.5f), 1.5f);  // another kind reads as the default
    runner.prefs().failWrites = true;
    // A plain setter lets the failed write pass without throwing and the stored 3 remains; the
    // checked setter reports the failure with PrefsError.
    PlayerPrefs::SetInt("n", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 3);
    EXPECT_THROW(PlayerPrefs::SetStringChecked("s", "y"), PrefsError);
}

struct Ender : Component {
    int ended = 0;
    // Returns true only for the message it handles, and counts the calls so that a repeated end
    // event would show.
    bool OnMessage(std::string_view op) override {
        if (op != "DisableAnimator") return false;
        ++ended;
        return true;
    }
};

TEST(Services, AnimatorPlaysTriggerClipsAndCallsTheEndEvent) {
    HeadlessRunner runner;
    runner.engine().AddScene("a", [](Scene&) {});
    runner.Load("a");
    auto* o = runner.scene().CreateObject("tile");
    auto* ender = o->AddComponent<Ender>();
    auto* anim = o->AddComponent<Animator>();
    anim->AddTrigger("correct", {"correct", 0.3f, false, {{{0, 1}, {0.3f, 0}}}, {}, {}, "DisableAnimator"});
    anim->AddBool("ispicked", {"picked", 0.5f, true, {{{0, 1}, {0.25f, 1.1f}, {0.5f, 1}}}, {}, {}, ""});
    anim->SetBool("ispicked", true);
    // Lands on the key at 0.25 s, where the scale peaks at 1.1.
    runner.StepSeconds(0.25f);
    EXPECT_GT(o->visual.scale.x, 1.05f);
    anim->SetTrigger("correct");
    // The triggered clip takes over from the picked one: 0.2 s into its 0.3 s fall from 1 to 0, a
    // straight line gives about 0.33.
    runner.StepSeconds(0.2f);
    EXPECT_LT(o->visual.scale.x, 0.5f);
    EXPECT_EQ(ender->ended, 0);
    // Now 0.4 s in, past the clip's end, so the end event has reached the Ender on the same object
    // exactly once.
    runner.StepSeconds(0.2f);
    EXPECT_EQ(ender->ended, 1);
    anim->SetTrigger("no such clip");
    // With no clip to play for it, the trigger simply stays set.
    EXPECT_TRUE(anim->IsTriggerSet("no such clip"));
}

TEST(Services, MixerRecordsChannelsAndEffectiveVolume) {
    HeadlessRunner runner;
    runner.engine().AddScene("a", [](Scene&) {});
    runner.Load("a");
    auto clip = std::make_shared<AudioClip>(AudioClip{"pick", 100, std::vector<int16_t>(50, 3277)});
    auto* music = runner.scene().CreateObject("Music")->AddComponent<AudioSource>();
    music->clip = clip;
    music->loop = true;
    music->SetVolume(0.5f);
    music->Play();
    AudioListener::SetVolume(0.5f);
    auto* fx = runner.scene().CreateObject("Sound")->AddComponent<AudioSource>();
    fx->PlayOneShot(clip, 0.8f);
    ASSERT_EQ(runner.sounds().size(), 2u);
    EXPECT_EQ(runner.sounds()[0].channel, "Music");
    // The recorded volume is the product of the shot's own and the listener's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(runner.sounds()[1].volume, 0.4f);
    runner.StepSeconds(1);
    EXPECT_TRUE(music->isPlaying());   // loops
    EXPECT_EQ(AudioMixer::voices().size(), 1u);  // the one-shot ended with its clip
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    // The listener's volume is static and outlives the runner, so it is put back to full for other
    // tests.
    AudioListener::SetVolume(1);
}

}  // namespace

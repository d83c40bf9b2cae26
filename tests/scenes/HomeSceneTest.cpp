// The home screen as a player uses it: the mode menus, the music and sound switches and the
// three links, tapped on the real home scene.
#include <gtest/gtest.h>

#include <string>

#include "TestClips.h"
#include "audio/SoundManager.h"
#include "game/GlobalValue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"
#include "platform/services/SettingsFile.h"
#include "platform/ui/Image.h"
#include "scenes/HomeScene.h"
#include "screens/HomeMenu.h"

namespace pairlink {
namespace {

using Kind = pl::AudioMixer::Event::Kind;
using KuvoGame::GameMode;

// Fixture for the home screen tests. Each test gets a headless runner of its own with the home
// scene already loaded, taps objects by name, then reads the outcome from the GlobalValue statics,
// the sound record, the sprites or the name of the running scene.
class HomeSceneTest : public ::testing::Test {
protected:
    // The statics and the settings are put in a known state before the load, because the home
    // scene applies the music and sound switches as it starts. Setting them afterwards would leave
    // the volumes and button sprites as they were.
    HomeSceneTest() {
        testing::InstallTestClips();
        GlobalValue::isMusic = GlobalValue::isSound = true;
        GlobalValue::gameMode = GameMode::ClassicEasy;
        pl::SettingsFile::Parse("{}", "test settings");
        runner.engine().AddScene("Home", BuildHomeScene);
        // An empty builder stands in for the play scene, so a mode button has a scene to load and
        // the tests need no board.
        runner.engine().AddScene("play", [](pl::Scene&) {});
        runner.Load("Home");
    }
    // The switches and the parsed settings are static and outlive the fixture, so a test that
    // turned the sound off would otherwise pass that on to the next one in the same process.
    ~HomeSceneTest() override {
        GlobalValue::isMusic = GlobalValue::isSound = true;
        pl::SettingsFile::Reset();
    }

    // Find without a second argument skips inactive objects, so a closed menu counts as not shown
    // even though it exists in the scene.
    bool Shown(const char* name) { return runner.Find(name) != nullptr; }
    // Volumes of the click sounds started so far, in the order they were played. A click at volume
    // 0 still has its entry, so a silent click (0) can be told from no click at all (nothing
    // added).
    std::vector<float> Clicks() {
        std::vector<float> out;
        for (auto& e : runner.sounds())
            if (e.kind == Kind::Start && e.clip == "soundClick") out.push_back(e.volume);
        return out;
    }
    float MusicVolume() { return SoundManager::instance->musicAudio->volume(); }
    // Both lookups are used unchecked, so the name must belong to an active object that carries an
    // Image.
    std::string Sprite(const char* button) { return runner.Find(button)->GetComponent<pl::Image>()->sprite.name; }

    pl::HeadlessRunner runner;
};

TEST_F(HomeSceneTest, OpensOnTheMainMenuWithMusicAndSoundOn) {
    EXPECT_TRUE(Shown("UI"));
    EXPECT_FALSE(Shown("Classic"));
    EXPECT_FALSE(Shown("Arcade"));
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
    EXPECT_TRUE(SoundManager::instance->musicAudio->isPlaying());
    EXPECT_EQ(Sprite("MusicButton"), "ui/button");
    EXPECT_EQ(Sprite("SoundButton"), "ui/button");
}

TEST_F(HomeSceneTest, EachModeButtonClicksRecordsItsModeAndLoadsPlay) {
    struct Case { const char* menu; const char* button; GameMode mode; };
    const Case cases[] = {
        {"ClassicButton", "ClassicEasyButton", GameMode::ClassicEasy},
        {"ClassicButton", "ClassicMediumButton", GameMode::ClassicMedium},
        {"ClassicButton", "ClassicHardButton", GameMode::ClassicHard},
        {"ArcadeButton", "NoMistakeButton", GameMode::NoMistake},
        {"ArcadeButton", "ExplosionButton", GameMode::Explosion},
        {"ArcadeButton", "TimeChallengeButton", GameMode::TimeChallenge},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.button);
        // The round before ended in the play scene, which has no menus, so the home scene is
        // loaded afresh.
        runner.Load("Home");
        GlobalValue::gameMode = GameMode::Gravity;  // no home button chooses it
        ASSERT_TRUE(runner.TapObject(c.menu));
        // Counted after the menu has opened, so that the click of the menu button is not taken for
        // the click of the mode button.
        size_t clicks = Clicks().size();
        ASSERT_TRUE(runner.TapObject(c.button));
        // The mode is already recorded when the tap returns, while the scene changes in the step
        // below. The play scene can therefore rely on the mode when it is built.
        EXPECT_EQ(GlobalValue::gameMode, c.mode);
        EXPECT_EQ(Clicks().size(), clicks + 1);
        runner.Step();
        EXPECT_EQ(runner.scene().name(), "play");
    }
}

TEST_F(HomeSceneTest, TheLoadingOverlayShowsWhileTheHomeSceneRunsOn) {
    auto* menu = runner.scene().FindObjectOfType<HomeMenu>();
    // Called directly instead of through the two taps. The scene change waits for the next step,
    // which leaves a moment to look at the overlay with the home scene still there.
    menu->OpenArcadeExplosion();
    EXPECT_TRUE(runner.Find("Loading"));
    EXPECT_TRUE(runner.Find("UI"));
    EXPECT_EQ(runner.scene().name(), "Home");
    runner.Step();
    EXPECT_EQ(runner.scene().name(), "play");
}

TEST_F(HomeSceneTest, SubMenusCloseAndShieldTheMenuBehindThem) {
    ASSERT_TRUE(runner.TapObject("ArcadeButton"));
    EXPECT_TRUE(Shown("Arcade"));
    // The music switch lies under the sub-menu's dimmer: a tap there changes nothing.
    runner.TapWorld(runner.Find("MusicButton")->GetComponent<pl::Image>()->WorldCenter());
    EXPECT_TRUE(GlobalValue::isMusic);
    ASSERT_TRUE(runner.TapObject("ArcadeCloseButton"));
    // Closing hides the sub-menu within the tap itself; no step is needed before the check.
    EXPECT_FALSE(Shown("Arcade"));
    EXPECT_TRUE(Shown("UI"));
}

TEST_F(HomeSceneTest, MusicSwitchSilencesTheMusicAndRestoresTheDesignersVolume) {
    ASSERT_TRUE(runner.TapObject("MusicButton"));
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    EXPECT_EQ(Sprite("MusicButton"), "ui/button_off");
    ASSERT_TRUE(runner.TapObject("MusicButton"));
    EXPECT_TRUE(GlobalValue::isMusic);
    // The volume comes back to 0.7, the value the scene opened with, and not to full volume.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
    EXPECT_EQ(Sprite("MusicButton"), "ui/button");
    // Two taps give two clicks, both at full volume: the music switch has no effect on sound
    // effects, even while the music is off.
    EXPECT_EQ(Clicks(), (std::vector<float>{1, 1}));
}

TEST_F(HomeSceneTest, SoundSwitchClicksAfterTheSwitchSoTurningOffIsSilent) {
    ASSERT_TRUE(runner.TapObject("SoundButton"));
    EXPECT_FALSE(GlobalValue::isSound);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0);
    // The time-out sound has an audio source of its own, so its volume is checked apart from the
    // general sound volume.
    EXPECT_FLOAT_EQ(SoundManager::instance->timerOutSource->volume(), 0);
    EXPECT_EQ(Sprite("SoundButton"), "ui/button_off");
    ASSERT_TRUE(runner.TapObject("SoundButton"));
    EXPECT_TRUE(GlobalValue::isSound);
    // The first tap sets isSound to false and then plays its click at volume 0; the second sets it
    // to true and plays at 1. Clicking before the switch would give 1 and 0 instead.
    EXPECT_EQ(Clicks(), (std::vector<float>{0, 1}));
}

TEST_F(HomeSceneTest, SwitchesCarryOverToTheNextSceneAndApplyAtItsStart) {
    ASSERT_TRUE(runner.TapObject("MusicButton"));
    ASSERT_TRUE(runner.TapObject("SoundButton"));
    // Loading builds new buttons and a new start for the sound manager, while the switches live in
    // statics. The checks follow without a step, so the values must be applied during the load.
    runner.Load("Home");
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0);
    EXPECT_EQ(Sprite("MusicButton"), "ui/button_off");
    EXPECT_EQ(Sprite("SoundButton"), "ui/button_off");
}

TEST_F(HomeSceneTest, PlaceholderLinksAreRefusedAndNeverOpened) {
    // clicks is how many click sounds the button itself adds: one for Facebook and the rate link,
    // none for Twitter.
    struct Case { const char* button; const char* placeholder; size_t clicks; };
    const Case cases[] = {{"FacebookButton", "your facebook link", 1},
                          {"TwitterButton", "your twitter link", 0},
                          {"RateButton", "rate link", 1}};
    for (auto c : cases) {
        SCOPED_TRACE(c.button);
        size_t clicks = Clicks().size();
        ASSERT_TRUE(runner.TapObject(c.button));
        EXPECT_EQ(Clicks().size(), clicks + c.clicks);
        EXPECT_TRUE(pl::Log::Contains(std::string("Refused to open address '") + c.placeholder +
                                      "': only http and https addresses are opened"));
    }
    // Checked once after the three taps, so a single address let through by one of them fails the
    // test.
    EXPECT_TRUE(pl::Application::openedAddresses().empty());
}

TEST_F(HomeSceneTest, ConfiguredLinksAreOpened) {
    pl::SettingsFile::Parse(R"({"links": {"facebook": "https://facebook.com/pairlink",
                                          "twitter": "https://twitter.com/pairlink",
                                          "rateGame": "https://example.org/rate"}})",
                            "test settings");
    // The fixture loaded the home scene with empty settings, so it is loaded again now that the
    // links are configured.
    runner.Load("Home");
    for (const char* b : {"FacebookButton", "TwitterButton", "RateButton"}) ASSERT_TRUE(runner.TapObject(b));
    // The comparison covers order and number as well: one address for one tap, in the order the
    // buttons were tapped.
    EXPECT_EQ(pl::Application::openedAddresses(),
              (std::vector<std::string>{"https://facebook.com/pairlink", "https://twitter.com/pairlink",
                                        "https://example.org/rate"}));
}

}  // namespace
}  // namespace pairlink

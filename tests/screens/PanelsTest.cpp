// The panels of the play scene, opened and closed by the game as a player meets them.
#include "PlayFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace pairlink {
namespace {

// Adds two lookups to the play fixture: which panels are up, and which picture a button shows.
class PanelsTest : public testing::PlayFixture {
protected:
    // The result follows the order of this list, not the order of opening. GUI_UI is not in the
    // list, so an empty result still allows the HUD to be up. Tests compare the whole vector,
    // which also catches a panel that should not be there; a new panel has to be added here to be
    // noticed.
    std::vector<std::string> OpenPanels() {
        std::vector<std::string> out;
        for (const char* p : {"GUI_StartUI", "GUI_Success", "GUI_Pause", "GUI_OutOfSwap", "GUI_ShowRunOutOfTime",
                              "GUI_CantLinkItems", "GUI_WIN", "GUI_VIDEOADS", "Loading"})
            if (Shown(p)) out.emplace_back(p);
        return out;
    }
    std::string Sprite(const std::string& button) { return Object(button)->GetComponent<pl::Image>()->sprite.name; }
};

using Panels = std::vector<std::string>;

// One row: the A pair is in columns 0 and 1, the B pair in 2 and 3, so tapping 0 and then 2 is a
// wrong pick.
constexpr const char* kTwoPairs = "AABB\n";
// Dead once the A pair is gone: B and C cross each other in a block.
constexpr const char* kDeadAfterA =
    "AABC\n"
    "..CB\n";

TEST_F(PanelsTest, OnlyTheHudIsUpUntilTheTilesHaveShownThenTheStartPanelOpens) {
    // Loads the scene directly, because Open returns only once the start panel is up, too late to
    // see the moment before it.
    runner.Load("play");
    EXPECT_TRUE(Shown("GUI_UI"));
    EXPECT_EQ(OpenPanels(), Panels{});
    ASSERT_TRUE(runner.StepUntil([&] { return Shown("GUI_StartUI"); }, 10));
    runner.Step();  // its texts are filled when it starts, before its first frame
    EXPECT_EQ(TextOf("ModeText"), game().GameMode);
    EXPECT_EQ(TextOf("MessageText"), game().Message);
    EXPECT_EQ(TextOf("GUI_StartUI/Card/LevelText"), "Level: 1");
}

TEST_F(PanelsTest, PlayClosesTheStartPanelAndStartsTheGame) {
    // Open rather than Play, since Play taps the button itself.
    Open(kTwoPairs);
    size_t clicks = Starts("soundClick").size();
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_EQ(game().State, GameManager::GameState::Playing);
    EXPECT_EQ(OpenPanels(), Panels{});
    EXPECT_EQ(Starts("soundClick").size(), clicks + 1);
}

TEST_F(PanelsTest, TheStartPanelShieldsTheBoardUntilPlay) {
    Open(kTwoPairs);
    TapTile(0, 0);
    EXPECT_FALSE(board().startItem);
    EXPECT_TRUE(Starts("pick").empty());
}

TEST_F(PanelsTest, PauseThenPauseAgainResumesAndThePanelShieldsTheBoardMeanwhile) {
    Play(kTwoPairs);
    ASSERT_TRUE(Tap("PauseButton"));
    EXPECT_EQ(OpenPanels(), Panels{"GUI_Pause"});
    EXPECT_EQ(pl::Time::timeScale(), 0);
    EXPECT_EQ(pl::AudioListener::volume(), 0);
    EXPECT_EQ(game().State, GameManager::GameState::Pause);
    float clock = game().time;
    runner.StepSeconds(1);
    EXPECT_EQ(game().time, clock);  // the clock stands still

    TapTile(0, 0);
    EXPECT_FALSE(board().startItem);
    EXPECT_TRUE(Starts("pick").empty());
    // With no hint left the count would stay put whether or not the tap got through, so one is put
    // in stock. The tap goes to the button's place, which the panel covers.
    game().HintLeft = 1;
    runner.TapWorld(runner.Find("HintButton")->GetComponent<pl::Image>()->WorldCenter());
    EXPECT_EQ(game().HintLeft, 1);

    ASSERT_TRUE(Tap("ResumeButton"));  // the pause panel's control calls Pause as well
    EXPECT_EQ(OpenPanels(), Panels{});
    EXPECT_EQ(pl::Time::timeScale(), 1);
    EXPECT_EQ(pl::AudioListener::volume(), 1);
    EXPECT_EQ(game().State, GameManager::GameState::Playing);
    TapTile(0, 0);
    EXPECT_TRUE(board().startItem);
}

TEST_F(PanelsTest, MusicAndSoundSwitchesOfThePausePanel) {
    Play(kTwoPairs);
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(Tap("MusicButton"));
    EXPECT_FALSE(GlobalValue::isMusic);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0);
    EXPECT_EQ(Sprite("MusicButton"), "ui/button_off");
    ASSERT_TRUE(Tap("MusicButton"));
    // Read while the game is still paused: the pause silences AudioListener, and SoundManager
    // keeps its music volume apart from that.
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.7f);  // the designer's volume, not 1
    EXPECT_EQ(Sprite("MusicButton"), "ui/button");

    ASSERT_TRUE(Tap("SoundButton"));
    EXPECT_FALSE(GlobalValue::isSound);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0);
    EXPECT_EQ(Sprite("SoundButton"), "ui/button_off");
    ASSERT_TRUE(Tap("ResumeButton"));
    TapTile(0, 0);
    // The switch mutes the clip but does not skip it: it still starts once, at volume 0, so the
    // list holds a single 0 rather than being empty.
    EXPECT_EQ(Starts("pick"), std::vector<float>{0});  // heard by nobody
}

TEST_F(PanelsTest, SwitchesSetAtHomeApplyWhenThePlaySceneStarts) {
    // Set after the fixture's constructor has switched both on and before Open loads the scene;
    // the destructor switches them on again for the next test.
    GlobalValue::isMusic = false;
    GlobalValue::isSound = false;
    Open(kTwoPairs);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0);
    // The pause panel has not been opened yet, so its buttons are reached by path and must already
    // show the switched-off picture.
    EXPECT_EQ(Sprite("GUI_Pause/Card/MusicButton"), "ui/button_off");
    EXPECT_EQ(Sprite("GUI_Pause/Card/SoundButton"), "ui/button_off");
}

TEST_F(PanelsTest, ClearingTheLastLevelOpensTheWinPanelWithWinningAndQuietMusic) {
    Play(kTwoPairs);  // a lone board is its mode's first and last level
    TapTile(0, 0);
    TapTile(0, 1);
    TapTile(0, 2);
    TapTile(0, 3);
    EXPECT_EQ(game().State, GameManager::GameState::GameSuccess);
    EXPECT_EQ(OpenPanels(), Panels{"GUI_WIN"});
    EXPECT_TRUE(Shown("GUI_UI"));
    EXPECT_EQ(Starts("winning"), std::vector<float>{1});
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.15f);
}

TEST_F(PanelsTest, MusicDropsToTheSameLevelOnSuccessWhenSwitchedOff) {
    GlobalValue::isMusic = false;
    Play(kTwoPairs);
    for (int c = 0; c < 4; ++c) TapTile(0, c);
    // The success level replaces whatever was set: with the switch off the volume was 0, and here
    // it rises to 0.15.
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.15f);
}

TEST_F(PanelsTest, NoMistakeWrongPickEndsTheGameWithTheOutOfSwapsPanel) {
    // The callback edits the level before Open loads the scene, which is when the board is built
    // from it.
    Play(kTwoPairs, [](LevelBoard& l) { l.Mode = KuvoGame::GameMode::NoMistake; });
    TapTile(0, 0);
    TapTile(0, 2);
    EXPECT_EQ(OpenPanels(), Panels{"GUI_OutOfSwap"});
    EXPECT_FALSE(Shown("GUI_UI"));
    EXPECT_EQ(game().State, GameManager::GameState::GameOver);
    EXPECT_EQ(Starts("wrong").size(), 1u);
    // The board still has pairs: the panel blames the pick, not the board.
    EXPECT_EQ(TextOf("GUI_OutOfSwap/Card/Title"), "Wrong Pair!");
    EXPECT_NE(TextOf("GUI_OutOfSwap/Card/MessageText").find("wrong pick"), std::string::npos);
}

TEST_F(PanelsTest, AWrongPickInClassicOpensNothing) {
    // The level keeps its default mode here; the two taps are the same ones that end the game in
    // NoMistake.
    Play(kTwoPairs);
    TapTile(0, 0);
    TapTile(0, 2);
    EXPECT_EQ(OpenPanels(), Panels{});
}

TEST_F(PanelsTest, DeadBoardPanelShowsTheSwapsLeftAndItsSwapReshuffles) {
    Play(kDeadAfterA);
    game().SwapLeft = 3;
    TapTile(0, 0);
    TapTile(0, 1);
    // The dead board is noticed a while after the link, not on the tap, so the test steps until
    // the panel shows.
    ASSERT_TRUE(runner.StepUntil([&] { return Shown("GUI_CantLinkItems"); }, 2));
    EXPECT_EQ(TextOf("SwapsLeftText"), "3");
    EXPECT_EQ(game().State, GameManager::GameState::Playing);
    TapTile(0, 2);
    EXPECT_FALSE(board().startItem);  // the panel takes the taps

    size_t swaps = Starts("swap").size();
    ASSERT_TRUE(Tap("CantLinkSwapButton"));
    EXPECT_EQ(game().SwapLeft, 2);
    EXPECT_EQ(Starts("swap").size(), swaps + 1);
    EXPECT_TRUE(board().AnyLinkable());
    EXPECT_EQ(OpenPanels(), Panels{"GUI_VIDEOADS"});  // two swaps left: the video offer
    ASSERT_TRUE(Tap("VideoCloseButton"));
    EXPECT_EQ(OpenPanels(), Panels{});
}

TEST_F(PanelsTest, DeadBoardWithoutSwapsEndsTheGame) {
    Play(kDeadAfterA);
    game().SwapLeft = 0;
    TapTile(0, 0);
    TapTile(0, 1);
    ASSERT_TRUE(runner.StepUntil([&] { return game().State == GameManager::GameState::GameOver; }, 2));
    EXPECT_EQ(OpenPanels(), Panels{"GUI_OutOfSwap"});
    EXPECT_EQ(TextOf("GUI_OutOfSwap/Card/Title"), "Out of Moves");
    EXPECT_NE(TextOf("GUI_OutOfSwap/Card/MessageText").find("starts again from level 1"), std::string::npos);
    EXPECT_FALSE(Shown("GUI_UI"));
    EXPECT_EQ(Starts("gameover").size(), 1u);
}

TEST_F(PanelsTest, EveryWayOutShowsTheLoadingOverlayAndLeavesTheScene) {
    runner.engine().AddScene("Home", [](pl::Scene&) {});
    struct Case { const char* how; const char* scene; };
    for (auto c : {Case{"Restart", "play"}, Case{"Home", "Home"}, Case{"Next", "play"}}) {
        SCOPED_TRACE(c.how);
        Play(kTwoPairs);
        // Restart and Next lead to a scene of the same name, so the name alone cannot prove a
        // reload; this reference turns false once the old GameManager is gone.
        pl::Ref<GameManager> before = GameManager::Instance;
        std::string how = c.how;
        if (how == "Restart") menu().Restart();
        if (how == "Home") menu().Home();
        if (how == "Next") menu().Next();
        // The overlay is up at once, still in the old scene; the change of scene comes with the
        // next step.
        EXPECT_EQ(OpenPanels(), Panels{"Loading"});
        runner.Step();
        EXPECT_EQ(runner.scene().name(), c.scene);
        EXPECT_FALSE(before);  // a fresh scene
    }
}

}  // namespace
}  // namespace pairlink

// The game controller's states, notifications and stored progress, in the play scene.
#include <gtest/gtest.h>

#include "ListenerProbe.h"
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
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/PlayScene.h"
#include "screens/MenuManager.h"

namespace pairlink::testing {
namespace {
using State = GameManager::GameState;

// The play scene without a board: the controller, the sound manager, the panel controller
// with a plain object for each panel, and a probe listening last.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        InstallTestClips();
        runner.engine().AddScene("Home", [](pl::Scene& s) { s.CreateObject("HomeScreen"); });
        runner.engine().AddScene("play", [this](pl::Scene& s) {
            PlaySceneOptions options;
            options.board.reset();
            // withMenu is read when the scene is built, not when it is registered, so a test can
            // clear it as long as it does so before Open().
            if (withMenu) {
                BuildPlayScene(s, options);
                auto* menu = s.FindObject("MenuManager", true)->GetComponent<MenuManager>();
                menu->GUI_StartUI = s.CreateObject("StartPanel");
                menu->GUI_Pause = s.CreateObject("PausePanel");
                menu->GUI_OutOfSwap = s.CreateObject("OutOfSwapPanel");
                menu->GUI_ShowRunOutOfTime = s.CreateObject("OutOfTimePanel");
                menu->GUI_CantLinkItems = s.CreateObject("CantLinkPanel");
                s.CreateObject("Probe")->AddComponent<ListenerProbe>();
            } else {
                // With the controller alone in the scene, StartGame finds no listener to gather.
                s.CreateObject("GameManager")->AddComponent<GameManager>();
            }
        });
        // These switches are static and would otherwise keep whatever an earlier test left in
        // them.
        GlobalValue::isMusic = GlobalValue::isSound = true;
    }

    // The mode can only be set after the load, because it belongs to the controller the scene has
    // just created. It prefixes the stored keys, as in "ArcadeReach", so every new controller
    // needs it again.
    void Open() {
        runner.Load("play");
        game().GameMode = "Arcade";
    }
    GameManager& game() { return *GameManager::Instance; }
    ListenerProbe& probe() { return *runner.Find("Probe")->GetComponent<ListenerProbe>(); }
    // Relies on Find without its second argument passing over inactive objects: a hidden panel
    // still exists but is not found.
    bool Shown(const char* panel) { return runner.Find(panel) != nullptr; }
    int Played(const std::string& clip) {
        int n = 0;
        // Counts starts only, so other events logged for the same clip do not raise the number.
        for (auto& e : runner.sounds())
            if (e.kind == pl::AudioMixer::Event::Kind::Start && e.clip == clip) ++n;
        return n;
    }

    bool withMenu = true;
    pl::HeadlessRunner runner{5};
};

TEST_F(GameFixture, StartGameGathersTheListenersAndStartsTheClock) {
    Open();
    EXPECT_EQ(game().State, State::Menu);
    // A full second in the menu must leave the clock at 0, which shows that it waits for StartGame
    // and not for the scene load.
    runner.StepSeconds(1);
    EXPECT_EQ(game().time, 0.f);
    game().StartGame();
    EXPECT_EQ(game().State, State::Playing);
    EXPECT_TRUE(game().isPlaying);
    EXPECT_EQ(probe().calls, std::vector<std::string>{"IPlay"});
    runner.StepSeconds(2);
    EXPECT_NEAR(game().time, 2.f, 0.05f);
}

TEST_F(GameFixture, StartGameWithoutListenersLeavesTheClockStill) {
    withMenu = false;
    Open();
    game().StartGame();
    EXPECT_EQ(game().State, State::Playing);
    // State becomes Playing while isPlaying stays false, so State alone does not tell whether the
    // clock runs.
    EXPECT_FALSE(game().isPlaying);
}

TEST_F(GameFixture, SuccessKeepsTheClockRunning) {
    Open();
    game().StartGame();
    game().Success();
    EXPECT_EQ(game().State, State::GameSuccess);
    EXPECT_EQ(probe().Count("ISuccess"), 1);
    EXPECT_EQ(Played("winning"), 1);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.15f);
    // Success changes State but not isPlaying. The clock goes on counting, unlike after the two
    // ways of losing tested below.
    EXPECT_TRUE(game().isPlaying);
    const float t = game().time;
    runner.StepSeconds(1);
    EXPECT_GT(game().time, t);
}

TEST_F(GameFixture, DeadBoardWithSwapsLeftOnlyOffersTheSwap) {
    Open();
    game().StartGame();
    game().SwapLeft = 3;
    game().CantLink();
    EXPECT_TRUE(Shown("CantLinkPanel"));
    EXPECT_FALSE(Shown("OutOfSwapPanel"));
    // With three swaps left the dead board only opens a panel: State stays Playing and no listener
    // hears of a game over.
    EXPECT_EQ(game().State, State::Playing);
    EXPECT_EQ(probe().Count("IGameOver"), 0);
}

TEST_F(GameFixture, DeadBoardWithoutSwapsEndsTheGameAndResetsTheMode) {
    Open();
    // With a second argument these functions store a value, with the mode alone they read it back.
    // The values differ from the defaults, so the reset can be seen.
    GlobalValue::Reach("Arcade", 5);
    GlobalValue::CurrentScore("Arcade", 300);
    GlobalValue::HighScore("Arcade", 900);
    game().StartGame();
    game().SwapLeft = 0;
    game().CantLink();
    EXPECT_TRUE(Shown("OutOfSwapPanel"));
    EXPECT_EQ(probe().Count("IGameOver"), 1);
    EXPECT_EQ(game().State, State::GameOver);
    EXPECT_FALSE(game().isPlaying);
    // The reset puts the reached level back to 1 and the running score to 0 but leaves the best
    // score of 900.
    EXPECT_EQ(GlobalValue::Reach("Arcade"), 1);
    EXPECT_EQ(GlobalValue::CurrentScore("Arcade"), 0);
    EXPECT_EQ(GlobalValue::HighScore("Arcade"), 900);
    EXPECT_EQ(Played("gameover"), 1);
}

TEST_F(GameFixture, OutOfTimeEndsTheGameWithoutTheReset) {
    Open();
    GlobalValue::Reach("Arcade", 5);
    game().StartGame();
    game().OutOfTime();
    EXPECT_EQ(game().State, State::GameOver);
    EXPECT_FALSE(game().isPlaying);
    EXPECT_TRUE(Shown("OutOfTimePanel"));
    EXPECT_EQ(probe().Count("IGameOver"), 1);
    EXPECT_EQ(Played("gameover"), 1);
    // This is the difference from a dead board without swaps: both end the game, yet running out
    // of time keeps the stored level 5.
    EXPECT_EQ(GlobalValue::Reach("Arcade"), 5);
}

// The pause control pressed twice: the second IPause walk resumes the game from inside,
// and the IUnPause walk runs to its end before the outer walk goes on.
TEST_F(GameFixture, PauseTwiceNestsTheResumeInsideThePause) {
    Open();
    game().StartGame();
    game().Pause();
    EXPECT_EQ(game().State, State::Pause);
    EXPECT_EQ(pl::Time::timeScale(), 0.f);
    EXPECT_TRUE(Shown("PausePanel"));
    const float t = game().time;
    runner.StepSeconds(1);
    EXPECT_EQ(game().time, t) << "the clock stands still while paused";
    game().Pause();
    EXPECT_EQ(game().State, State::Playing);
    EXPECT_EQ(pl::Time::timeScale(), 1.f);
    EXPECT_EQ(pl::AudioListener::volume(), 1.f);
    EXPECT_FALSE(Shown("PausePanel"));
    // The probe listens last, so on the second press an earlier listener resumes the game before
    // the walk gets to it. It therefore hears the inner IUnPause first and the IPause of that same
    // press afterwards.
    EXPECT_EQ(probe().calls, (std::vector<std::string>{"IPlay", "IPause", "IUnPause", "IPause"}));
}

TEST_F(GameFixture, PauseBeforeStartNotifiesNobody) {
    Open();
    // Listeners are gathered by StartGame. Before that a pause changes State, but time is not
    // frozen and the probe hears nothing.
    game().Pause();
    EXPECT_EQ(game().State, State::Pause);
    EXPECT_EQ(pl::Time::timeScale(), 1.f);
    EXPECT_TRUE(probe().calls.empty());
    game().StartGame();
    EXPECT_EQ(game().State, State::Playing);
}

TEST_F(GameFixture, BestScoreFollowsTheScoreInEveryState) {
    Open();
    game().BestScore = 40;
    game().Score = 55;
    // The game was never started, so State is still Menu; one step is enough to lift the best
    // score from 40 to 55.
    runner.Step();
    EXPECT_EQ(game().BestScore, 55);
}

TEST_F(GameFixture, AddHintsStoresAtOnce) {
    Open();
    game().HintLeft = 2;
    game().AddHints();
    EXPECT_EQ(game().HintLeft, 7);
    // No step, save or scene change comes between, so AddHints itself must have written the 7,
    // which is 2 plus 5.
    EXPECT_EQ(GlobalValue::HINT("Arcade"), 7);
}

// Leaving through next: the level's progress is written under the mode's name.
struct SaveCase {
    const char* name;
    int level, total, score, best;
    int reach, highScore;  // stored afterwards (highScore -1: not written)
    bool completesMode;
};

// GameFixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class SaveLevelKeys : public GameFixture, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveLevelKeys, NextWritesTheModesProgress) {
    const SaveCase& c = GetParam();
    Open();
    GameManager& gm = game();
    // gm is a plain reference and dangles once the scene is replaced. The Ref can still be asked
    // afterwards, as it turns false when its object is destroyed.
    pl::Ref<GameManager> before(&gm);
    gm.CurrentLevel = c.level;
    gm.TotalLevel = c.total;
    gm.Score = c.score;
    gm.BestScore = c.best;
    gm.HintLeft = 4;
    gm.SwapLeft = 6;
    gm.Next();
    // The default of -1 is a value no case stores, so a key that was not written can be told from
    // a stored 0.
    EXPECT_EQ(pl::PlayerPrefs::GetInt("ArcadeReach", -1), c.reach);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("ArcadeCurrentScore", -1), c.score);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("ArcadeHighScore", -1), c.highScore);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("ArcadeHINT", -1), 4);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("ArcadeSWAP", -1), 6);
    EXPECT_EQ(pl::Log::Contains("Complete this Mode"), c.completesMode);
    if (c.completesMode) {
        EXPECT_EQ(pl::PlayerPrefs::GetInt("ArcadeisWatchVideoAds", -1), 0);
    }
    // Next reloads the play scene: a new controller starts over.
    runner.Step();
    runner.Step();
    // The reload is not immediate: the old controller is checked only after two steps, and
    // Instance must then name the new one, back in Menu.
    EXPECT_FALSE(before);
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(game().State, State::Menu);
}

// Level 3 of 12 stores 4 as the reached level; level 12 of 12 wraps to 1 and keeps its score of
// 800. The best score is written when the score equals it (500 and 500), which is the state after
// a beaten best, and skipped at 400 against 900.
INSTANTIATE_TEST_SUITE_P(Cases, SaveLevelKeys, ::testing::Values(
    SaveCase{"MiddleLevelBestBeaten", 3, 12, 500, 500, 4, 500, false},
    SaveCase{"MiddleLevelBelowBest", 3, 12, 400, 900, 4, -1, false},
    SaveCase{"LastLevelKeepsTheScore", 12, 12, 800, 800, 1, 800, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, HomeSavesTheLevelOnlyAfterASuccess) {
    Open();
    game().CurrentLevel = 2;
    game().TotalLevel = 5;
    game().HintLeft = 1;
    game().SwapLeft = 2;
    game().Home();
    // No success came first, so Home stores hints and swaps but no level.
    EXPECT_FALSE(pl::PlayerPrefs::HasKey("ArcadeReach"));
    EXPECT_EQ(GlobalValue::HINT("Arcade"), 1);
    EXPECT_EQ(GlobalValue::SWAP("Arcade"), 2);
    runner.StepFrames(2);
    EXPECT_NE(runner.Find("HomeScreen"), nullptr);

    // The load creates a new controller, so mode and levels are set again. This time Success
    // precedes Home, and level 2 of 5 is stored as 3.
    runner.Load("play");
    game().GameMode = "Arcade";
    game().CurrentLevel = 2;
    game().TotalLevel = 5;
    game().StartGame();
    game().Success();
    game().Home();
    EXPECT_EQ(GlobalValue::Reach("Arcade"), 3);
}

TEST_F(GameFixture, RestartStoresHintsAndSwapsAndReloadsThePlayScene) {
    Open();
    game().StartGame();
    game().Pause();
    // Without this the last check would prove nothing, since a time scale that was never 0 would
    // also end at 1.
    ASSERT_EQ(pl::Time::timeScale(), 0.f);
    game().HintLeft = 8;
    game().SwapLeft = 9;
    pl::Ref<GameManager> before(GameManager::Instance.get());
    game().Restart();
    EXPECT_EQ(GlobalValue::HINT("Arcade"), 8);
    EXPECT_EQ(GlobalValue::SWAP("Arcade"), 9);
    runner.StepFrames(2);
    EXPECT_FALSE(before) << "the old controller went with its scene";
    EXPECT_TRUE(GameManager::Instance);
    EXPECT_EQ(pl::Time::timeScale(), 1.f) << "a scene left while paused does not stay paused";
}

TEST_F(GameFixture, DeleteAllClearsTheStoreThenRestarts) {
    Open();
    GlobalValue::HighScore("Arcade", 700);
    // This key does not carry the mode's name, so its absence later shows that the whole store was
    // cleared and not just the mode's entries.
    pl::PlayerPrefs::SetInt("LEVEL", 3);
    game().HintLeft = 2;
    game().DeleteAll();
    EXPECT_FALSE(pl::PlayerPrefs::HasKey("ArcadeHighScore"));
    EXPECT_FALSE(pl::PlayerPrefs::HasKey("LEVEL"));
    // The clearing must come before the restart. In the other order the hints just stored would be
    // lost.
    EXPECT_EQ(GlobalValue::HINT("Arcade"), 2) << "the restart stores the hints again";
}

TEST(GlobalValueKeys, DefaultsAndTheResetKeepTheBest) {
    pl::HeadlessRunner runner;
    // Only the reached level defaults to 1; scores, hints and swaps start from 0 for a mode with
    // nothing stored.
    EXPECT_EQ(GlobalValue::Reach("M"), 1);
    EXPECT_EQ(GlobalValue::HighScore("M"), 0);
    EXPECT_EQ(GlobalValue::CurrentScore("M"), 0);
    EXPECT_EQ(GlobalValue::HINT("M"), 0);
    EXPECT_EQ(GlobalValue::SWAP("M"), 0);
    GlobalValue::HighScore("M", 50);
    GlobalValue::HINT("M", 3);
    GlobalValue::Reach("M", 6);
    GlobalValue::CurrentScore("M", 20);
    GlobalValue::ResetMode("M");
    // The keys are read directly to pin their spelling, the mode's name followed by a suffix.
    // Changing it would orphan progress that is already stored.
    EXPECT_EQ(pl::PlayerPrefs::GetInt("MReach"), 1);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("MCurrentScore"), 20 * 0);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("MHighScore"), 50);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("MHINT"), 3);
}

}  // namespace
}  // namespace pairlink::testing

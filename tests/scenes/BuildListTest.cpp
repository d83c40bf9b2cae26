// The game's build list and the level trail beside the puzzle, through the real scenes.
#include <gtest/gtest.h>

#include <string>

#include "TestClips.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "scenes/BuildList.h"

namespace pairlink {
namespace {

// Registers the game's own scenes with a headless engine, so names, positions and transitions are
// those the game uses.
class BuildListTest : public ::testing::Test {
protected:
    BuildListTest() {
        testing::InstallTestClips();
        RegisterScenes(runner.engine());
    }
    pl::Engine& engine() { return runner.engine(); }
    std::string Scene() { return runner.scene().name(); }
    // The name must exist in the current scene: the result of Find is used without a check.
    pl::Text* Label(const char* name) { return runner.Find(name)->GetComponent<pl::Text>(); }

    pl::HeadlessRunner runner{5};
};

TEST_F(BuildListTest, PositionsThatCodeLoadsByNumber) {
    EXPECT_EQ(engine().SceneName(0), "Home");         // the game opens here; LoadNewScene.Tolevelselect
    EXPECT_EQ(engine().SceneName(1), "SelectLevel");  // WinControl.Tolevelselect
    EXPECT_EQ(engine().SceneName(3), "LoadScene");    // LoadNewScene.UpgradeRoom
    // These scenes are loaded by name, so they may move within the list but must stay in it.
    for (const char* name : {"play", "SceneLoader", "LoadMenu", "LoadLevel", "LV0", "LV1", "LV4", "Win", "GameOver"})
        EXPECT_GE(engine().SceneIndex(name), 0) << name;
}

TEST_F(BuildListTest, EverySceneBuildsAndRuns) {
    for (int i = 0; i < engine().sceneCountInBuildSettings(); ++i) {
        SCOPED_TRACE(engine().SceneName(i));
        runner.Load(i);
        // Stops at once if the wrong scene was loaded, since the checks after it would then
        // describe another scene.
        ASSERT_EQ(runner.scene().buildIndex(), i);
        runner.StepFrames(5);
        EXPECT_FALSE(runner.scene().roots().empty());
    }
}

TEST_F(BuildListTest, TheLoadingScreenPulsesItsTextThenOpensTheStoredLevel) {
    pl::PlayerPrefs::SetInt("LEVEL", 2);
    // A quarter second is exact in binary, so the summed times and the alphas below carry no
    // rounding error.
    runner.frameTime = 0.25f;
    runner.Load("LoadScene");
    runner.Step();  // 0.5 s of game time
    EXPECT_EQ(Label("LoadingText")->text, "Loading...");
    const float alphas[] = {0.5f, 1, 0.5f, 0};  // at 0.5, 1, 1.5 and 2 s
    for (float a : alphas) {
        EXPECT_FLOAT_EQ(Label("LoadingText")->color.a, a);
        // Two frames make half a second. The loop's last step ends at 2.5 seconds, and the 1.25
        // after it reach 3.75, by when the stored level 2 has opened as LV2.
        runner.StepFrames(2);
    }
    runner.StepSeconds(1.25f);
    EXPECT_EQ(Scene(), "LV2");
}

TEST_F(BuildListTest, TheLevelTrailRunsFromAWonLevelBackToTheMapAndOn) {
    runner.Load("LV1");
    ASSERT_TRUE(runner.TapObject("WinButton"));
    runner.Step();
    ASSERT_EQ(Scene(), "Win");
    // The button is not there when the scene opens, so time is stepped until it appears or the
    // limit runs out.
    ASSERT_TRUE(runner.StepUntil([&] { return runner.Find("ContinueButton") != nullptr; }, 5));
    ASSERT_TRUE(runner.TapObject("ContinueButton"));
    runner.Step();
    EXPECT_EQ(Scene(), "SelectLevel");
    EXPECT_EQ(pl::PlayerPrefs::GetInt("LEVEL"), 2);  // the win scene stored 1, the control raised it
    // The finish button records no result, so the map's first level is still the only one open.
    runner.TapWorld(runner.Find("Level1")->position().xy());
    runner.Step();
    EXPECT_EQ(Scene(), "LV1");
}

TEST_F(BuildListTest, TapToContinueWaitsForTheTap) {
    pl::PlayerPrefs::SetInt("LEVEL", 4);
    runner.Load("SceneLoader");
    // Longer than the 3.2 seconds that suffice after the tap, so it is the missing tap that holds
    // the scene back.
    runner.StepSeconds(4);
    EXPECT_EQ(Scene(), "SceneLoader");
    runner.TapScreen({960, 540});
    runner.StepSeconds(3.2f);
    EXPECT_EQ(Scene(), "LV4");
}

TEST_F(BuildListTest, TheLevelMapLoaderAndTheFirstLevelLoader) {
    runner.Load("LoadLevel");
    runner.Step();
    EXPECT_EQ(Scene(), "SelectLevel");
    // The stored level is set to 3 to show that this loader ignores it and opens LV1.
    pl::PlayerPrefs::SetInt("LEVEL", 3);
    runner.Load("LoadMenu");
    runner.StepSeconds(3.2f);
    EXPECT_EQ(Scene(), "LV1");
}

TEST_F(BuildListTest, LoadingOverlaysCycleTheirDotsOncePerSecond) {
    for (const char* scene : {"Home", "play"}) {
        SCOPED_TRACE(scene);
        runner.frameTime = 1.0f / 30;
        runner.Load(scene);
        // The overlay starts inactive, so the search must be told to include inactive objects.
        runner.Find("Loading", true)->SetActive(true);
        runner.frameTime = 0.125f;
        runner.Step();
        pl::Text* dots = runner.Find("Loading")->Find("Card/LoadingText")->GetComponent<pl::Text>();
        // At eight frames a second each text lasts two frames, or a quarter second. Four texts
        // fill one second, and the ninth reading is back at the start.
        const char* seen[] = {"LOADING", "LOADING", "LOADING.", "LOADING.", "LOADING..", "LOADING..",
                              "LOADING...", "LOADING...", "LOADING"};
        for (const char* text : seen) {
            EXPECT_EQ(dots->text, text);
            runner.Step();
        }
    }
}

}  // namespace
}  // namespace pairlink

// The loading screens and scene jumps of the level trail, on small scenes of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "screens/LoadLevel.h"
#include "screens/LoadMenu.h"
#include "screens/LoadNewScene.h"
#include "screens/LoadScene.h"
#include "screens/Loading.h"
#include "screens/LoadingText.h"
#include "screens/SceneLoader.h"
#include "screens/WinControl.h"
#include "storage/LevelSelectionLogic.h"

namespace pairlink {
namespace {

// A screen with one text and one component that drives it.
template <class T>
void ScreenWith(pl::Scene& scene) {
    // The tests look the object up by the name "Screen", so each of these scenes must use it.
    auto* obj = scene.CreateObject("Screen");
    auto* text = obj->AddComponent<pl::Text>();
    // Red and blue get values of their own, so a pulse that touched more than alpha would show up.
    text->color = {0.2f, 0.4f, 0.6f, 1};
    auto* c = obj->AddComponent<T>();
    // The screens name their text field differently. The check runs at compile time and drops the
    // branch that does not fit, so one builder serves both kinds.
    if constexpr (requires { c->loadingText; }) c->loadingText = text;
    else c->text = text;
}

// Registers small scenes with a headless engine and checks which scene is current after some time,
// a press or a direct method call. Most targets are empty, because the scene's name alone proves
// that the right one was loaded. The order of registration matters: the jump buttons load by build
// position, so the four plain scenes have to come first.
class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        // Build positions 0..3 are stand-ins; the level scenes and the map follow.
        for (const char* name : {"Zero", "One", "Two", "Three"}) engine().AddScene(name, [](pl::Scene&) {});
        engine().AddScene("LoadScene", ScreenWith<LoadScene>);
        engine().AddScene("SceneLoader", ScreenWith<SceneLoader>);
        engine().AddScene("LoadMenu", ScreenWith<LoadMenu>);
        engine().AddScene("Loading", ScreenWith<Loading>);
        // This screen has no text, so it is built without the shared builder.
        engine().AddScene("LoadLevel", [](pl::Scene& s) { s.CreateObject("Screen")->AddComponent<LoadLevel>(); });
        engine().AddScene("Buttons", [](pl::Scene& s) {
            auto* o = s.CreateObject("Screen");
            o->AddComponent<LoadNewScene>();
            o->AddComponent<WinControl>();
        });
        engine().AddScene("SelectLevel", [](pl::Scene&) {});
        // Five level scenes, LV0 to LV4, cover each stored counter that the loading tests use.
        for (int i = 0; i <= 4; ++i) engine().AddScene("LV" + std::to_string(i), [](pl::Scene&) {});
    }
    pl::Engine& engine() { return runner.engine(); }
    std::string Scene() { return runner.scene().name(); }
    // Looked up anew on each call, since loading a scene builds a new Screen object and an old
    // pointer would no longer fit.
    pl::Text* ScreenText() { return runner.Find("Screen")->GetComponent<pl::Text>(); }

    pl::HeadlessRunner runner;
};

TEST_F(LoadingScreenTest, TextPulsesAsATriangleWaveOfGameTimeKeepingItsColour) {
    runner.frameTime = 0.25f;  // exact in binary, so game time lands on the quarter seconds
    runner.Load("LoadScene");
    // Alpha at 0.25, 0.5, ... 2.5 s of game time.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f};
    // The first check comes before any Step, so Load has already run the frame that brings game
    // time to 0.25 s. The wave rises for one second and falls for the next: at 1.25 s alpha is 2 -
    // 1.25 = 0.75, and at 2 s it is 0.
    for (float alpha : expected) {
        EXPECT_EQ(ScreenText()->text, "Loading...");
        EXPECT_FLOAT_EQ(ScreenText()->color.a, alpha);
        EXPECT_EQ(ScreenText()->color.r, 0.2f);
        EXPECT_EQ(ScreenText()->color.b, 0.6f);
        runner.Step();
    }
}

TEST_F(LoadingScreenTest, LevelScreensLoadTheLevelOfTheStoredCounterAfterThreeSeconds) {
    struct Case { const char* screen; int stored; const char* expected; };
    // A stored value of -1 means that the key is left out, to test a first start. LoadScene then
    // takes level 0 and otherwise the stored level, while LoadMenu goes to LV1 with or without a
    // stored 3.
    for (auto c : {Case{"LoadScene", -1, "LV0"}, Case{"LoadScene", 2, "LV2"}, Case{"LoadMenu", -1, "LV1"},
                   Case{"LoadMenu", 3, "LV1"}}) {
        SCOPED_TRACE(std::string(c.screen) + " with LEVEL " + std::to_string(c.stored));
        // Clears the counter of the case before, which the -1 cases would otherwise pick up.
        pl::PlayerPrefs::DeleteAll();
        if (c.stored >= 0) pl::PlayerPrefs::SetInt("LEVEL", c.stored);
        runner.Load(c.screen);
        // 2.9 s and then 0.2 s more put the checks on either side of the three seconds.
        runner.StepSeconds(2.9f);
        EXPECT_EQ(Scene(), c.screen);
        runner.StepSeconds(0.2f);
        EXPECT_EQ(Scene(), c.expected);
    }
}

TEST_F(LoadingScreenTest, TapToLoadWaitsForThePressAndStartsOnlyOnce) {
    pl::PlayerPrefs::SetInt("LEVEL", 4);
    runner.Load("SceneLoader");
    // Five seconds are longer than the whole loading wait, so a screen that started by itself
    // would have left by now.
    runner.StepSeconds(5);
    EXPECT_EQ(ScreenText()->text, "");
    EXPECT_EQ(Scene(), "SceneLoader");

    runner.TapScreen({100, 100});
    EXPECT_EQ(ScreenText()->text, "Loading...");
    EXPECT_TRUE(runner.Find("Screen")->GetComponent<SceneLoader>()->loadScene);
    runner.StepSeconds(1);
    runner.TapScreen({900, 500});  // a second press during loading
    // The second press comes one second into the wait and must not start another sequence. The
    // wait keeps counting from the first press: 1 + 1.9 s is still too short, and 0.2 s more
    // completes it.
    EXPECT_EQ(engine().runningSequences(), 1);
    runner.StepSeconds(1.9f);
    EXPECT_EQ(Scene(), "SceneLoader");
    runner.StepSeconds(0.2f);
    EXPECT_EQ(Scene(), "LV4");
}

TEST_F(LoadingScreenTest, MapLoadingTextWaitsForTheMapToChooseALevelAndLoadsNothing) {
    engine().AddScene("MapText", [](pl::Scene& s) {
        ScreenWith<LoadingText>(s);
        auto* logic = s.CreateObject("Map")->AddComponent<LevelSelectionLogic>();
        // The text and the map are separate objects, so the link between them is set by hand once
        // both exist.
        s.FindObject("Screen", true)->GetComponent<LoadingText>()->Level = logic;
    });
    runner.Load("MapText");
    runner.StepSeconds(2);
    EXPECT_EQ(ScreenText()->text, "");
    // Raises the flag directly, in place of a level being chosen on the map.
    runner.Find("Map")->GetComponent<LevelSelectionLogic>()->text = true;
    runner.Step();
    EXPECT_EQ(ScreenText()->text, "Loading...");
    // The pulse runs on total game time and not on the time since the text appeared, so it may
    // come in at any brightness.
    EXPECT_FLOAT_EQ(ScreenText()->color.a, LoadingScreen::PulseAlpha(pl::Time::time()));
    runner.StepSeconds(5);
    EXPECT_EQ(Scene(), "MapText");
    EXPECT_EQ(engine().runningSequences(), 0);
}

TEST_F(LoadingScreenTest, DottedLoadingCyclesEveryQuarterSecond) {
    // Two frames of 0.125 s make one quarter second, so each caption is seen twice and the four
    // captions repeat after one second.
    runner.frameTime = 0.125f;
    runner.Load("Loading");
    const char* seen[] = {"LOADING", "LOADING", "LOADING.", "LOADING.", "LOADING..", "LOADING..",
                          "LOADING...", "LOADING...", "LOADING", "LOADING", "LOADING."};
    for (const char* text : seen) {
        EXPECT_EQ(ScreenText()->text, text);
        runner.Step();
    }
}

TEST_F(LoadingScreenTest, LevelMapLoaderLoadsTheMap) {
    runner.Load("LoadLevel");
    // A single frame is enough, as this loader has no waiting time.
    runner.Step();
    EXPECT_EQ(Scene(), "SelectLevel");
}

TEST_F(LoadingScreenTest, JumpButtonsLoadTheirBuildPositionsOnTheNextFrame) {
    runner.Load("Buttons");
    runner.Find("Screen")->GetComponent<LoadNewScene>()->UpgradeRoom();
    // The call only asks for the scene; the old one stays current until the next frame, so code
    // after the call still runs in it.
    EXPECT_EQ(Scene(), "Buttons");
    runner.Step();
    EXPECT_EQ(Scene(), "Three");

    runner.Load("Buttons");
    // Here Tolevelselect goes to position 0, while the method of the same name in WinControl goes
    // to position 1.
    runner.Find("Screen")->GetComponent<LoadNewScene>()->Tolevelselect();
    runner.Step();
    EXPECT_EQ(Scene(), "Zero");
}

// A store that counts how often it was written through to storage.
class CountingPrefs : public pl::MemoryPrefs {
public:
    // The counter lives in the test, because Install takes over the store and the test keeps no
    // pointer to it.
    int* flushes;
    explicit CountingPrefs(int* f) : flushes(f) {}
    void Flush() override { ++*flushes; }
};

TEST_F(LoadingScreenTest, WinControlRaisesTheCounterUpToFourStoresItAtOnceAndReturns) {
    int flushes = 0;
    pl::PlayerPrefs::Install(std::make_unique<CountingPrefs>(&flushes));
    struct Case { int stored; int expected; };
    // A missing counter and 0 both become 1, and 3 becomes 4. From 4 on the value stays as it is,
    // so 7 is kept and not pulled down to 4.
    for (auto c : {Case{-1, 1}, Case{0, 1}, Case{3, 4}, Case{4, 4}, Case{7, 7}}) {
        SCOPED_TRACE("LEVEL " + std::to_string(c.stored));
        pl::PlayerPrefs::DeleteAll();
        if (c.stored >= 0) pl::PlayerPrefs::SetInt("LEVEL", c.stored);
        runner.Load("Buttons");
        // Taken after the setup, so writes made while preparing the case are not counted.
        int before = flushes;
        runner.Find("Screen")->GetComponent<WinControl>()->Tolevelselect();
        // The fallback of -100 matches no expected value, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(pl::PlayerPrefs::GetInt("LEVEL", -100), c.expected);
        // Exactly one write-through is expected in each case, even for 4 and 7, where the number
        // does not change.
        EXPECT_EQ(flushes, before + 1);
        runner.Step();
        EXPECT_EQ(Scene(), "One");
    }
}

}  // namespace
}  // namespace pairlink

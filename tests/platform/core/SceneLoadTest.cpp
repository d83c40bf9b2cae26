/*
 * Checks that a requested scene load takes effect on a later frame, replaces the old scene and
 * destroys its objects, and that an unknown name leaves the current scene alone. The fixture
 * registers two scenes whose objects count their own destruction, so the counter tells how much of
 * the old scene was torn down. Runner.Load puts a scene in place at once, while loads asked of the
 * engine need a Step to finish.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
using namespace pl;

// Shared by all tests in this file, so SetUp sets it back to zero.
int destroyed = 0;
int classLevelValue = 0;  // as a game's static fields, it survives every load

struct Counted : Component {
    void OnDestroy() override { ++destroyed; }
};

struct SceneLoad : ::testing::Test {
    HeadlessRunner runner;
    void SetUp() override {
        destroyed = 0;
        runner.engine().AddScene("Home", [](Scene& s) { s.CreateObject("home")->AddComponent<Counted>(); });
        // Registered second, which gives it build index 1; swapping the two registrations would
        // break the check on that index.
        runner.engine().AddScene("play", [](Scene& s) {
            s.CreateObject("board")->AddComponent<Counted>();
            s.CreateObject("hud")->AddComponent<Counted>();
        });
    }
};

TEST_F(SceneLoad, BackgroundLoadFinishesOnALaterFrameAndReplacesTheScene) {
    runner.Load("Home");
    classLevelValue = 7;
    auto op = runner.engine().LoadSceneAsync("play");
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(runner.scene().name(), "Home");
    runner.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(runner.scene().name(), "play");
    // Home holds a single counted object, so exactly one destruction is due.
    EXPECT_EQ(destroyed, 1);
    EXPECT_NE(runner.Find("board"), nullptr);
    EXPECT_EQ(runner.Find("home"), nullptr);
    EXPECT_EQ(classLevelValue, 7);
}

TEST_F(SceneLoad, LoadByBuildPositionReloadsTheActiveScene) {
    runner.Load("play");
    GameObject* before = runner.Find("board");
    Ref<GameObject> ref(before);
    runner.engine().LoadScene(runner.scene().buildIndex());
    runner.Step();
    // The reload builds a new "board", yet the reference stays tied to the old one and reads as
    // none.
    EXPECT_FALSE(ref);
    // Both the board and the hud of the old scene were destroyed.
    EXPECT_EQ(destroyed, 2);
    EXPECT_NE(runner.Find("board"), nullptr);
    EXPECT_EQ(runner.scene().buildIndex(), 1);
}

TEST_F(SceneLoad, LoadAskedForByAButtonFinishesOnTheFollowingFrame) {
    runner.Load("Home");
    std::shared_ptr<LoadOperation> op;
    auto* canvas = runner.scene().CreateObject("canvas");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    auto* go = runner.scene().CreateObject("go", canvas);
    go->AddComponent<Image>()->size = {200, 200};
    go->AddComponent<Button>()->AddListener([&] { op = runner.engine().LoadSceneAsync("play"); });
    runner.TapObject("go");
    // Stays empty unless the tap reached the listener; stopping here keeps the lines below from
    // dereferencing null.
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);  // this frame still draws the scene that asked
    EXPECT_EQ(runner.scene().name(), "Home");
    runner.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(runner.scene().name(), "play");
}

TEST_F(SceneLoad, ObjectsMovedDuringTheBuildWakeWithTheScene) {
    runner.engine().AddScene("moved", [](Scene& s) {
        auto* holder = s.CreateObject("holder");
        auto* made = s.CreateObject("made at the top");
        made->AddComponent<Counted>();
        // One object moves from the top level under a parent and the other moves out to the top,
        // so waking has to reach both whatever their place when created.
        made->SetParent(holder);
        auto* child = s.CreateObject("child", holder);
        child->SetParent(nullptr);
    });
    runner.Load("moved");
    GameObject* made = runner.Find("made at the top");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_EQ(made->parent(), runner.Find("holder"));
    ASSERT_NE(runner.Find("child"), nullptr);
    EXPECT_TRUE(runner.Find("child")->activeInHierarchy());
}

TEST_F(SceneLoad, UnknownSceneIsRefusedWithALogLine) {
    runner.Load("Home");
    auto op = runner.engine().LoadSceneAsync("Nowhere");
    runner.Step();
    // Even a refused load returns an operation that can be read, but it doesn't become done.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(runner.scene().name(), "Home");
    EXPECT_TRUE(Log::Contains("Scene 'Nowhere' couldn't be loaded because it is not in the build list"));
}

}  // namespace

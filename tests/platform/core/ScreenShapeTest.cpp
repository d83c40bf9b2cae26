// The canvas follows the window's shape, the safe area keeps clear of a notch, and the
// camera's world view turns what the world shows while screen canvases stay put.
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShapeLayout.h"

namespace {
using namespace pl;

struct ScreenShape : ::testing::Test {
    HeadlessRunner runner;
    ~ScreenShape() override { Screen::SetSafeArea({}); }
};

TEST_F(ScreenShape, TheCanvasIsLandscapeOrAPortraitOneAsTallAsTheWindowWithinFourByThreeAndTwentyOneByNine) {
    struct Case {
        int w, h;
        Vec2 canvas;
        Screen::Rect viewport;
    };
    const Case cases[] = {
        {1920, 1080, {1920, 1080}, {0, 0, 1920, 1080}},
        {2340, 1080, {1920, 1080}, {210, 0, 1920, 1080}},   // a phone on its side: bands left and right
        {1080, 2340, {1080, 2340}, {0, 0, 1080, 2340}},     // held upright: the whole screen
        {1080, 1920, {1080, 1920}, {0, 0, 1080, 1920}},
        {1536, 2048, {1080, 1440}, {0, 0, 1536, 2048}},     // a 3:4 tablet
        {1000, 1100, {1080, 1440}, {87.5f, 0, 825, 1100}},   // squarer than 3:4: letterboxed
        {1080, 3000, {1080, 2520}, {0, 240, 1080, 2520}},   // taller than 21:9: letterboxed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        EXPECT_EQ(Screen::CanvasSize(), c.canvas);
        const Screen::Rect v = Screen::Viewport();
        EXPECT_NEAR(v.x, c.viewport.x, 0.5f);
        EXPECT_NEAR(v.y, c.viewport.y, 0.5f);
        EXPECT_NEAR(v.w, c.viewport.w, 0.5f);
        EXPECT_NEAR(v.h, c.viewport.h, 0.5f);
    }
}

TEST_F(ScreenShape, TheSafeAreaKeepsClearOfInsetsThatReachIntoTheView) {
    // Upright: a 132-pixel notch and an 84-pixel home bar come off the canvas's top and bottom.
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0, 132, 0, 84});
    EXPECT_EQ(Screen::SafeMax(), (Vec2{540, 1170 - 132}));
    EXPECT_EQ(Screen::SafeMin(), (Vec2{-540, -1170 + 84}));
    // On its side the 210-pixel bands beside the 16:9 view already hold a 132-pixel notch.
    Screen::SetSize(2340, 1080);
    Screen::SetSafeArea({132, 0, 250, 0});
    EXPECT_EQ(Screen::SafeMin(), (Vec2{-960, -540}));
    EXPECT_EQ(Screen::SafeMax(), (Vec2{960 - 40, 540}));
}

TEST_F(ScreenShape, ATurnedWorldViewMovesWorldPicturesUprightAndLeavesScreenCanvasesAndTapsInStep) {
    runner.engine().AddScene("s", [](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        auto* world = s.CreateObject("World");
        world->AddComponent<Canvas>();
        world->SetLocalScale({0.01f, 0.01f, 1});
        auto* tile = s.CreateObject("Tile", world);
        tile->SetLocalPosition({300, 100});
        tile->AddComponent<Image>()->size = {100, 60};
        auto* hud = s.CreateObject("Hud");
        hud->AddComponent<Canvas>()->screenSpace = true;
        hud->SetLocalScale({0.01f, 0.01f, 1});
        auto* button = s.CreateObject("Button", hud);
        button->SetLocalPosition({300, 100});
        button->AddComponent<Image>()->size = {100, 60};
    });
    runner.Load("s");
    Camera::main()->worldView = {true, 2, {0.5f, 0}};
    runner.Step();

    // The tile at world (3, 1) is seen at (0.5 + 2, -6), twice as large and still upright.
    const DrawItem* tile = runner.drawList().ByObject("Tile").front();
    EXPECT_NEAR(tile->transform.t.x, 2.5f, 1e-4f);
    EXPECT_NEAR(tile->transform.t.y, -6, 1e-4f);
    EXPECT_NEAR(tile->size.x, 2, 1e-4f);
    EXPECT_NEAR(tile->size.y, 1.2f, 1e-4f);
    EXPECT_NEAR(tile->transform.a.y, 0, 1e-6f);  // not rotated
    const DrawItem* button = runner.drawList().ByObject("Button").front();
    EXPECT_NEAR(button->transform.t.x, 3, 1e-4f);
    EXPECT_NEAR(button->transform.t.y, 1, 1e-4f);

    // Taps find each where it is drawn, not where its world position would be.
    Scene& scene = runner.scene();
    EXPECT_EQ(ui::EventSystem::TopmostAt(scene, {2.5f, -6}), runner.Find("Tile")->GetComponent<Image>());
    EXPECT_EQ(ui::EventSystem::TopmostAt(scene, {3, 1}), runner.Find("Button")->GetComponent<Image>());
    EXPECT_EQ(ui::EventSystem::TopmostAt(scene, {3, 2}), nullptr);
}

// A turn of the window and back puts every control of an arranged screen where it was built.
TEST_F(ScreenShape, AnArrangedScreenTurnsAndComesBackAsBuilt) {
    runner.engine().AddScene("s", [](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        auto* root = s.CreateObject("Canvas");
        root->AddComponent<Canvas>()->screenSpace = true;
        auto* button = s.CreateObject("Button", root);
        button->SetLocalPosition({800, 400});
        button->AddComponent<Image>()->size = {200, 100};
        root->AddComponent<ShapeLayout>()->arrange = [](GameObject& r, const ShapeLayout::Shape& shape) {
            if (!shape.portrait()) return;
            r.Find("Button")->SetLocalPosition({0, shape.safeMin.y + 100});
            r.Find("Button")->GetComponent<Image>()->size = {300, 150};
        };
    });
    runner.Load("s");
    GameObject* button = runner.Find("Button");
    runner.SetScreenSize(1080, 2340);
    runner.Step();
    EXPECT_EQ(button->localPosition(), (Vec3{0, -1070, 0}));
    EXPECT_EQ(button->GetComponent<Image>()->size, (Vec2{300, 150}));
    runner.SetScreenSize(1920, 1080);
    runner.Step();
    EXPECT_EQ(button->localPosition(), (Vec3{800, 400, 0}));
    EXPECT_EQ(button->GetComponent<Image>()->size, (Vec2{200, 100}));
}

}  // namespace

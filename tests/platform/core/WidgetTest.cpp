/*
 * Exercises the UI widgets without a window: each test puts objects under one shared canvas, steps
 * a frame or sends taps through the runner, and reads back positions, click counters or draw
 * items. Positions and sizes given to widgets are canvas units, while TapWorld and the camera work
 * in world units, a hundred times larger. Clicks travel from the tap to the button's listener,
 * which bumps a counter local to the test. Layout and drawing results are read only after a Step.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

namespace {
using namespace pl;

// gtest builds a new fixture for each test, so every test gets its own runner and a freshly loaded
// "ui" scene.
struct Widgets : ::testing::Test {
    HeadlessRunner runner;
    GameObject* canvas = nullptr;
    void SetUp() override {
        runner.engine().AddScene("ui", [](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            auto* c = s.CreateObject("Canvas");
            c->AddComponent<Canvas>();
            // One canvas unit becomes 0.01 world units, so a widget at (-900, 480) shows up at
            // world (-9, 4.8).
            c->SetLocalScale({0.01f, 0.01f, 1});
        });
        runner.Load("ui");
        // The canvas is created by the scene callback, so it can be looked up only once the scene
        // is loaded.
        canvas = runner.Find("Canvas");
    }
    // The listener keeps the raw clicks pointer, so the counter must outlive every tap that can
    // reach the button.
    Button* MakeButton(const char* name, Vec2 pos, Vec2 size, int* clicks) {
        auto* o = runner.scene().CreateObject(name, canvas);
        o->SetLocalPosition(pos);
        o->AddComponent<Image>()->size = size;
        auto* b = o->AddComponent<Button>();
        b->AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(Widgets, GridPlaces84ChildrenRowByRowFromTheTopLeft) {
    auto* board = runner.scene().CreateObject("board", canvas);
    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->cellSize = {101, 101};
    grid->spacing = {4, 4};
    grid->constraintCount = 12;
    for (int i = 0; i < 84; ++i) runner.scene().CreateObject("cell" + std::to_string(i), board)->AddComponent<Image>();
    runner.scene().CreateObject("holder", board);  // a plain object is no cell
    runner.Step();
    float pitch = 105;
    for (int i = 0; i < 84; ++i) {
        Vec3 p = board->GetChild(i)->localPosition();
        // Twelve columns centred on 0 put the first at -5.5 pitches, and seven rows put the top
        // one at +3. Child 13 is column 1, row 1: x = -577.5 + 105 = -472.5 and y = 315 - 105 =
        // 210.
        EXPECT_FLOAT_EQ(p.x, -5.5f * pitch + (i % 12) * pitch) << i;
        EXPECT_FLOAT_EQ(p.y, 3 * pitch - (i / 12) * pitch) << i;
    }
    // Child 84 is the holder, created after the 84 cells; having no Image, it must keep its zero
    // position.
    EXPECT_EQ(board->GetChild(84)->localPosition(), (Vec3{}));
    // Switched off, the grid leaves its children where they are.
    grid->SetEnabled(false);
    board->GetChild(0)->SetLocalPosition({9999, 0, 0});
    runner.Step();
    EXPECT_EQ(board->GetChild(0)->localPosition().x, 9999);
}

TEST_F(Widgets, OpenPanelTakesTheTapAndTheButtonBehindGetsNothing) {
    int behind = 0, onPanel = 0;
    MakeButton("tile", {0, 0}, {100, 100}, &behind);
    runner.TapObject("tile");
    EXPECT_EQ(behind, 1);

    auto* panel = runner.scene().CreateObject("panel", canvas);
    panel->AddComponent<Image>()->size = {1920, 1080};
    auto* close = MakeButton("close", {600, 300}, {120, 120}, &onPanel);
    // MakeButton parents to the canvas, so the button is moved under the panel afterwards. The
    // panel sits unscaled at the canvas origin, which leaves (600, 300) the same spot under either
    // parent.
    close->gameObject()->SetParent(panel);
    // World (0, 0) is the centre of both tile and panel. The panel has no button of its own, yet
    // its image must stop the tap.
    runner.TapWorld({0, 0});
    EXPECT_EQ(behind, 1);
    runner.TapObject("close");
    EXPECT_EQ(onPanel, 1);

    panel->SetActive(false);
    runner.TapWorld({0, 0});
    EXPECT_EQ(behind, 2);
}

TEST_F(Widgets, NonInteractableButtonsAndGroupsIgnoreTaps) {
    int clicks = 0;
    auto* b = MakeButton("b", {200, 0}, {100, 100}, &clicks);
    // The two refusals are tried apart: first the button's own flag is off, then only the group's.
    b->interactable = false;
    runner.TapObject("b");
    b->interactable = true;
    auto* group = b->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    runner.TapObject("b");
    EXPECT_EQ(clicks, 0);
    group->blocksRaycasts = false;
    group->interactable = true;
    runner.TapObject("b");
    EXPECT_EQ(clicks, 0);  // lets taps through: nothing under it
    group->blocksRaycasts = true;
    runner.TapObject("b");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, LetterboxedScreenMapsTapsOntoTheCanvas) {
    int clicks = 0;
    MakeButton("corner", {-900, 480}, {100, 100}, &clicks);
    // The button's world centre (-9, 4.8) is converted anew for each of the four sizes, and every
    // tap must land, hence 4 clicks.
    for (auto [w, h] : {std::pair{1920, 1080}, {1024, 768}, {2560, 1080}, {800, 1280}}) {
        runner.SetScreenSize(w, h);
        Vec2 screen = Camera::WorldToScreen({-9, 4.8f});
        EXPECT_NEAR(Camera::ScreenToWorld(screen).x, -9, 1e-3);
        runner.TapScreen(screen);
    }
    EXPECT_EQ(clicks, 4);
}

TEST_F(Widgets, DrawListCarriesGroupOpacityAndAnimatedLook) {
    auto* o = runner.scene().CreateObject("pic", canvas);
    auto* img = o->AddComponent<Image>();
    img->sprite = "ui/tile";
    img->size = {60, 60};
    o->AddComponent<CanvasGroup>()->alpha = 0.5f;
    o->visual.scale = {2, 2};
    runner.Step();
    auto items = runner.drawList().ByObject("pic");
    // Stops the test here if the count is wrong, before items[0] is read from a list that might be
    // empty.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0]->color.a, 0.5f);
    // 60 canvas units times 0.01 from the canvas times 2 from the visual scale gives 1.2 world
    // units.
    EXPECT_NEAR(items[0]->size.x, 1.2f, 1e-5);
    EXPECT_EQ(items[0]->sprite, "ui/tile");
}

}  // namespace

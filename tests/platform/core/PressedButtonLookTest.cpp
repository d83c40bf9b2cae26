/*
 * Holds and releases two canvas buttons in turn, one with a pressed picture and one without, and
 * compares what is drawn before, during and after. Each case sets the pointer in screen
 * coordinates, steps a frame so that the input takes effect and is drawn, and then finds the
 * button's draw item by object name.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {
using namespace pl;

// A held button is drawn pressed in: a little smaller, and darker or with its pressed
// picture; released, it looks as before.
TEST(PressedButtonLook, HeldButtonsShrinkAndDarkenOrShowTheirPressedPicture) {
    HeadlessRunner runner;
    runner.engine().AddScene("ui", [](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        auto* c = s.CreateObject("Canvas");
        c->AddComponent<Canvas>();
        c->SetLocalScale({0.01f, 0.01f, 1});
        for (const char* name : {"Plain", "Pictured"}) {
            auto* o = s.CreateObject(name, c);
            // Under the canvas scale of 0.01 these become world x -3 and 3, the points at which
            // the cases press.
            o->SetLocalPosition({std::string(name) == "Plain" ? -300.f : 300.f, 0});
            auto* img = o->AddComponent<Image>();
            img->sprite = "ui/button";
            img->size = {200, 100};
            auto* b = o->AddComponent<Button>();
            if (std::string(name) == "Pictured") b->pressedSprite = "ui/button_pressed";
        }
    });
    runner.Load("ui");
    struct Case { const char* name; Vec2 at; const char* pressedSprite; float shade; };
    // The shade is the expected colour factor: the plain button keeps its sprite and darkens to
    // 0.82, while the pictured one swaps its sprite and keeps its colour.
    for (const Case& c : {Case{"Plain", {-3, 0}, "ui/button", 0.82f}, Case{"Pictured", {3, 0}, "ui/button_pressed", 1.f}}) {
        SCOPED_TRACE(c.name);
        // Kept as a copy, so the comparison doesn't depend on the draw list staying unchanged
        // through the next steps.
        const DrawItem before = *runner.drawList().ByObject(c.name).at(0);
        Input::SetPointer(Camera::WorldToScreen(c.at), true);
        runner.Step();
        const DrawItem held = *runner.drawList().ByObject(c.name).at(0);
        EXPECT_EQ(held.sprite, c.pressedSprite);
        EXPECT_NEAR(held.color.r, before.color.r * c.shade, 1e-4);
        EXPECT_NEAR(held.color.a, before.color.a, 1e-4);
        EXPECT_NEAR(held.size.x, before.size.x * 0.95f, 1e-4);
        Input::SetPointer(Camera::WorldToScreen(c.at), false);
        runner.Step();
        const DrawItem after = *runner.drawList().ByObject(c.name).at(0);
        EXPECT_EQ(after.sprite, "ui/button");
        EXPECT_EQ(after.color, before.color);
        EXPECT_NEAR(after.size.x, before.size.x, 1e-4);
    }
}

}  // namespace

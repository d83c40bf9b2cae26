#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardNavigator.h"

namespace {
using namespace pl;

// A board drawn as text ('#' a tile button, '.' a hole), cells 100 canvas units, rows from
// the top, centred on the origin; a hint button right of the board; a pause panel that
// covers the screen with two buttons, closed at first.
const std::vector<std::string> kBoard = {
    "##.#",
    "####",
    "#..#",
};

struct Navigator : ::testing::Test {
    HeadlessRunner runner;
    std::map<std::string, int> clicks;
    KeyboardNavigator* nav = nullptr;

    static std::string TileName(int r, int c) { return "Tile " + std::to_string(r) + " " + std::to_string(c); }

    Button* Make(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        auto* o = runner.scene().CreateObject(name, parent);
        o->SetLocalPosition(pos);
        o->AddComponent<Image>()->size = size;
        auto* b = o->AddComponent<Button>();
        b->AddListener([this, name] { ++clicks[name]; });
        return b;
    }

    void SetUp() override {
        KeyboardNavigator::ResetKeyButtons();
        runner.engine().AddScene("ui", [](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            auto* c = s.CreateObject("Canvas");
            c->AddComponent<Canvas>();
            c->SetLocalScale({0.01f, 0.01f, 1});
        });
        runner.Load("ui");
        auto* canvas = runner.Find("Canvas");
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                if (kBoard[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#')
                    Make(canvas, TileName(r, c), {(static_cast<float>(c) - 1.5f) * 100, (1.f - static_cast<float>(r)) * 100}, {90, 90});
        Make(canvas, "HintButton", {700, 0}, {160, 100});
        auto* panel = runner.scene().CreateObject("PausePanel", canvas);
        panel->AddComponent<Image>()->size = {1920, 1080};
        Make(panel, "ResumeButton", {0, 80}, {300, 100});
        Make(panel, "HomeButton", {-200, -80}, {300, 100});
        Make(panel, "RestartButton", {200, -80}, {300, 100});
        panel->SetActive(false);
        nav = KeyboardNavigator::Install(runner.scene());
        runner.Step();
    }
    void TearDown() override { KeyboardNavigator::ResetKeyButtons(); }

    std::string Focused() const { return nav->focused() ? nav->focused()->gameObject()->name : "none"; }
    void Panel(bool open) {
        runner.Find("PausePanel", true)->SetActive(open);
        runner.Step();
    }
};

TEST_F(Navigator, ArrowsStepToTheNearestButtonInThatDirection) {
    EXPECT_FALSE(nav->cursorVisible());
    // The first key only shows the cursor, on the button nearest the middle of the view.
    runner.PressKey(Key::Right);
    EXPECT_TRUE(nav->cursorVisible());
    const std::string start = Focused();
    EXPECT_TRUE(start == TileName(1, 1) || start == TileName(1, 2)) << start;
    nav->Focus(runner.Find(TileName(0, 1))->GetComponent<Button>());
    struct Step { Key key; std::string expected; };
    const Step steps[] = {
        {Key::Right, TileName(0, 3)},  // over the hole, along the row
        {Key::Right, "HintButton"},    // off the board to the button beside it
        {Key::Left, TileName(1, 3)},   // back: the nearest straight ahead
        {Key::Down, TileName(2, 3)},
        {Key::Left, TileName(2, 0)},   // over two holes
        {Key::Left, TileName(2, 0)},   // nothing further: stays
        {Key::Up, TileName(1, 0)},
        {Key::Up, TileName(0, 0)},
        {Key::Up, TileName(0, 0)},
    };
    for (const Step& s : steps) {
        runner.PressKey(s.key);
        EXPECT_EQ(Focused(), s.expected);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Navigator, EnterAndSpaceClickTheFocusedButtonOnceTheCursorShows) {
    runner.PressKey(Key::Enter);  // shows the cursor, clicks nothing
    EXPECT_TRUE(clicks.empty());
    const std::string tile = Focused();
    runner.PressKey(Key::Enter);
    runner.PressKey(Key::Space);
    EXPECT_EQ(clicks[tile], 2);
    // The clicked button looks pressed for a moment, as under a finger.
    EXPECT_TRUE(nav->focused()->pressed());
    runner.StepSeconds(0.2f);
    EXPECT_FALSE(nav->focused()->pressed());
    // A mouse press hides the cursor; the next key only shows it again.
    runner.TapWorld({-9, -5});
    EXPECT_FALSE(nav->cursorVisible());
    runner.PressKey(Key::Space);
    EXPECT_EQ(clicks[tile], 2);
}

TEST_F(Navigator, AnOpenPanelTakesTheCursorAndTabCyclesItsButtonsInReadingOrder) {
    runner.PressKey(Key::Right);
    Panel(true);
    // The board is behind the panel: the cursor moves at once to the panel's nearest button.
    EXPECT_EQ(Focused(), "ResumeButton");
    auto items = runner.drawList().ByObject("KeyboardCursor");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0]->transform.t.y, 0.8f, 1e-3);
    nav->Focus(runner.Find("ResumeButton")->GetComponent<Button>());
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        runner.PressKey(Key::Tab);
        order.push_back(Focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"HomeButton", "RestartButton", "ResumeButton", "HomeButton"}));
    runner.PressKey(Key::Enter);
    EXPECT_EQ(clicks["HomeButton"], 1);
    // Closed again, the cursor goes back to the board.
    Panel(false);
    runner.PressKey(Key::Up);
    EXPECT_EQ(Focused().rfind("Tile", 0), 0u) << Focused();
}

TEST_F(Navigator, TheKeyTableClicksNamedButtonsThatATapCouldReach) {
    runner.PressKey(Key::H);
    EXPECT_EQ(clicks["HintButton"], 1);
    EXPECT_FALSE(nav->cursorVisible());  // no cursor needed for the table's keys
    Panel(true);
    runner.PressKey(Key::H);
    EXPECT_EQ(clicks["HintButton"], 1);  // behind the panel
    // The first reachable name of a key wins.
    KeyboardNavigator::SetKeyButtons(Key::Escape, {"PauseButton", "ResumeButton"});
    runner.PressKey(Key::Escape);
    EXPECT_EQ(clicks["ResumeButton"], 1);
    KeyboardNavigator::SetKeyButtons(Key::Escape, {});
    runner.PressKey(Key::Escape);
    EXPECT_EQ(clicks["ResumeButton"], 1);
}

TEST_F(Navigator, TheCursorIsDrawnAroundTheFocusedButtonAboveEverything) {
    EXPECT_TRUE(runner.drawList().ByObject("KeyboardCursor").empty());
    runner.PressKey(Key::Right);
    nav->Focus(runner.Find("HintButton")->GetComponent<Button>());
    runner.Step();
    auto items = runner.drawList().ByObject("KeyboardCursor");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->sprite, "ui/cursor");
    EXPECT_EQ(&runner.drawList().items().back(), items[0]);
    // Centred on the button and a little larger (the cursor pulses by a few percent).
    EXPECT_NEAR(items[0]->transform.t.x, 7, 1e-3);
    EXPECT_NEAR(items[0]->transform.t.y, 0, 1e-3);
    EXPECT_GT(items[0]->size.x, 1.6f);
    EXPECT_LT(items[0]->size.x, 1.6f * 1.2f);
    // When the focused button goes away the cursor moves to the nearest one left.
    runner.Find("HintButton")->SetActive(false);
    runner.Step();
    EXPECT_EQ(Focused(), TileName(1, 3));
    items = runner.drawList().ByObject("KeyboardCursor");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0]->transform.t.x, 1.5f, 1e-3);
    // A mouse press hides it.
    runner.TapWorld({-9, -5});
    EXPECT_TRUE(runner.drawList().ByObject("KeyboardCursor").empty());
}

}  // namespace

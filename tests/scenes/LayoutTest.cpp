// The screens fit the canvas of every window shape, landscape and held upright, and every
// control can be tapped where it is drawn: nothing lies off the canvas or in the part a
// phone's notch and corners take, nothing covers a button or overlaps another control,
// every button is a fingertip large, taps land the same whatever the window's shape, and
// held upright no text is smaller for the screen's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TestClips.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "scenes/BuildList.h"

namespace pairlink {
namespace {

struct WindowShape {
    const char* name;
    int w, h;
    pl::Screen::Insets safe{};  // pixels a notch, corners or home bar keep
};

// Phones held upright (9:16 to 9:21), a tablet (3:4), phones on their side and desktop
// windows; two with the insets of a phone with a notch.
const WindowShape kShapes[] = {
    {"9x16", 1080, 1920},
    {"9x19_5", 1080, 2340},
    {"9x21", 1080, 2520},
    {"3x4", 1536, 2048},
    {"9x19_5_notch", 1080, 2340, {0, 132, 0, 84}},
    {"16x9", 1920, 1080},
    {"19_5x9", 2340, 1080},
    {"21x9", 2520, 1080},
    {"4x3", 1440, 1080},
    {"19_5x9_notch", 2340, 1080, {132, 0, 132, 63}},
};

void PrintTo(const WindowShape& s, std::ostream* os) { *os << s.name; }

bool Within(const pl::GameObject* o, const pl::GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Rectangles that only touch (within a thousandth of a world unit) do not overlap.
bool Overlap(const pl::Widget* a, const pl::Widget* b) {
    constexpr float e = 1e-3f;
    pl::Vec2 alo = a->SeenMin(), ahi = a->SeenMax(), blo = b->SeenMin(), bhi = b->SeenMax();
    return alo.x < bhi.x - e && blo.x < ahi.x - e && alo.y < bhi.y - e && blo.y < ahi.y - e;
}

// Buttons and texts that show under root (a closed or faded one does not count).
std::vector<pl::Widget*> Controls(pl::GameObject* root, const pl::Widget* except = nullptr) {
    std::vector<pl::Widget*> items;
    for (auto* w : root->GetComponentsInChildren<pl::Widget>()) {
        if (w == except || w->GroupAlpha() == 0) continue;
        auto* t = dynamic_cast<pl::Text*>(w);
        if (w->GetComponent<pl::Button>() || (t && !t->text.empty())) items.push_back(w);
    }
    return items;
}

class LayoutTest : public ::testing::TestWithParam<WindowShape> {
protected:
    LayoutTest() {
        testing::InstallTestClips();
        RegisterScenes(runner.engine());
        runner.SetScreenSize(GetParam().w, GetParam().h);
        pl::Screen::SetSafeArea(GetParam().safe);
    }
    ~LayoutTest() override { pl::Screen::SetSafeArea({}); }

    // The safe part of the canvas in world units, where the active camera looks.
    void SafeRect(pl::Vec2& lo, pl::Vec2& hi) const {
        const pl::Camera* cam = pl::Camera::main();
        const pl::Vec2 centre = cam ? cam->center() : pl::Vec2{};
        lo = centre + pl::Screen::SafeMin() / pl::Canvas::kUnitsPerWorldUnit;
        hi = centre + pl::Screen::SafeMax() / pl::Canvas::kUnitsPerWorldUnit;
    }

    // Every active button and text under root is inside the safe area, each button takes a
    // tap at its centre, and no two controls overlap unless one belongs to the other.
    void ExpectUsable(const char* rootName) {
        SCOPED_TRACE(rootName);
        pl::Scene& scene = runner.scene();
        pl::GameObject* root = runner.Find(rootName);
        ASSERT_TRUE(root);
        pl::Vec2 safeLo, safeHi;
        SafeRect(safeLo, safeHi);
        const float e = 1e-3f;
        const std::vector<pl::Widget*> items = Controls(root);
        for (size_t i = 0; i < items.size(); ++i) {
            pl::Widget* w = items[i];
            const std::string& name = w->gameObject()->name;
            pl::Vec2 lo = w->SeenMin(), hi = w->SeenMax();
            EXPECT_TRUE(lo.x >= safeLo.x - e && hi.x <= safeHi.x + e && lo.y >= safeLo.y - e && hi.y <= safeHi.y + e)
                << name << " spans (" << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y << "), the safe area ("
                << safeLo.x << ", " << safeLo.y << ") to (" << safeHi.x << ", " << safeHi.y << ")";
            if (w->GetComponent<pl::Button>() && w->raycastTarget) {
                EXPECT_EQ(pl::ui::EventSystem::ButtonAt(scene, w->SeenCenter()), w->GetComponent<pl::Button>())
                    << name << " is covered";
                // A fingertip's 9 mm on a phone: 120 pixels of a 1080-pixel side, which is what
                // the canvas's short side maps onto.
                const pl::Vec2 units = (hi - lo) * pl::Canvas::kUnitsPerWorldUnit;
                EXPECT_GE(std::min(units.x, units.y), 120.f - e) << name << " is too small to tap";
            }
            for (size_t j = i + 1; j < items.size(); ++j) {
                if (Within(items[j]->gameObject(), w->gameObject()) || Within(w->gameObject(), items[j]->gameObject()))
                    continue;  // a button's own caption or badge
                EXPECT_FALSE(Overlap(w, items[j])) << name << " overlaps " << items[j]->gameObject()->name;
            }
        }
    }

    // Inside a panel's card, every control and text sits within the card.
    void ExpectInCard(const char* panelName) {
        SCOPED_TRACE(panelName);
        pl::GameObject* card = runner.Find(panelName)->Find("Card");
        ASSERT_TRUE(card);
        auto* box = card->GetComponent<pl::Widget>();
        const pl::Vec2 blo = box->SeenMin(), bhi = box->SeenMax();
        for (pl::Widget* w : Controls(card, box)) {
            const pl::Vec2 lo = w->SeenMin(), hi = w->SeenMax();
            EXPECT_TRUE(lo.x >= blo.x && lo.y >= blo.y && hi.x <= bhi.x && hi.y <= bhi.y)
                << w->gameObject()->name << " leaves the card";
        }
    }

    void ExpectPanel(const char* panel) {
        pl::GameObject* p = runner.Find(panel, true);
        ASSERT_TRUE(p) << panel;
        const bool was = p->activeSelf();
        p->SetActive(true);
        ExpectUsable(panel);
        ExpectInCard(panel);
        p->SetActive(was);
    }

    pl::HeadlessRunner runner{9};
};

TEST_P(LayoutTest, HomeScreenAndItsMenus) {
    runner.Load("Home");
    ExpectUsable("UI");
    for (const char* menu : {"Classic", "Arcade", "Loading"}) ExpectPanel(menu);
}

TEST_P(LayoutTest, HudAndEveryPanelOfThePlayScene) {
    runner.Load("play");
    runner.Step();
    // While the tiles show up a cover holds every tap; play takes it away.
    pl::Widget* hintButton = runner.Find("HintButton")->GetComponent<pl::Widget>();
    EXPECT_EQ(pl::ui::EventSystem::ButtonAt(runner.scene(), hintButton->SeenCenter()), nullptr);
    runner.Find("ShowUpCover")->SetActive(false);
    ExpectUsable("GUI_UI");
    for (const char* panel : {"GUI_StartUI", "GUI_Success", "GUI_Pause", "GUI_OutOfSwap", "GUI_ShowRunOutOfTime",
                              "GUI_CantLinkItems", "GUI_WIN", "GUI_VIDEOADS", "Loading"}) {
        ExpectPanel(panel);
        // While a panel is open nothing of the HUD takes a tap.
        pl::GameObject* p = runner.Find(panel, true);
        const bool was = p->activeSelf();
        p->SetActive(true);
        pl::Widget* hint = runner.Find("HintButton")->GetComponent<pl::Widget>();
        EXPECT_EQ(pl::ui::EventSystem::ButtonAt(runner.scene(), hint->SeenCenter()), nullptr) << panel;
        p->SetActive(was);
    }
}

// The board keeps clear of the HUD: no tile lies under a control, and every tile takes its own tap.
TEST_P(LayoutTest, TheBoardLeavesTheHudClear) {
    runner.Load("play");
    runner.StepSeconds(1.5f);
    std::vector<pl::Widget*> hud = Controls(runner.Find("GUI_UI"));
    pl::Vec2 safeLo, safeHi;
    SafeRect(safeLo, safeHi);
    int tiles = 0;
    for (pl::Button* b : runner.scene().FindObjectsOfType<pl::Button>()) {
        auto* w = b->GetComponent<pl::Widget>();
        if (!w || !pl::Camera::InWorldView(b->gameObject())) continue;
        ++tiles;
        const pl::Vec2 lo = w->SeenMin(), hi = w->SeenMax();
        EXPECT_TRUE(lo.x >= safeLo.x && hi.x <= safeHi.x && lo.y >= safeLo.y && hi.y <= safeHi.y)
            << b->gameObject()->name << " leaves the safe area";
        for (pl::Widget* control : hud)
            EXPECT_FALSE(Overlap(w, control)) << "a tile lies under " << control->gameObject()->name << ": tile ("
                                              << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y << "), control ("
                                              << control->SeenMin().x << ", " << control->SeenMin().y << ") to ("
                                              << control->SeenMax().x << ", " << control->SeenMax().y << ")";
    }
    EXPECT_GT(tiles, 0);
}

TEST_P(LayoutTest, LevelMapAndLoadingScreens) {
    runner.Load("SelectLevel");
    runner.Step();
    ExpectUsable("MapCanvas");
    for (const char* scene : {"LoadScene", "SceneLoader", "LoadMenu", "LoadLevel", "LV1"}) {
        SCOPED_TRACE(scene);
        runner.Load(scene);
        ExpectUsable("Canvas");
    }
}

TEST_P(LayoutTest, TapsLandOnTheirButtons) {
    runner.Load("Home");
    ASSERT_TRUE(runner.TapObject("ArcadeButton"));
    EXPECT_TRUE(runner.Find("Arcade"));
    ASSERT_TRUE(runner.TapObject("ArcadeCloseButton"));
    EXPECT_FALSE(runner.Find("Arcade"));
}

// Held upright no text is smaller, as a share of the screen's width, than on the landscape
// canvas: every text of every screen, by its place in the scene.
TEST(TextSize, HeldUprightNoTextIsSmallerForTheScreensWidthThanInLandscape) {
    auto sizes = [](int w, int h, const char* sceneName) {
        pl::HeadlessRunner runner{9};
        testing::InstallTestClips();
        RegisterScenes(runner.engine());
        runner.SetScreenSize(w, h);
        runner.Load(sceneName);
        runner.Step();
        std::map<std::string, float> out;
        const float canvasWidth = pl::Screen::CanvasSize().x / pl::Canvas::kUnitsPerWorldUnit;
        for (auto* t : runner.scene().FindObjectsOfType<pl::Text>(true)) {
            std::string path;
            for (const pl::GameObject* o = t->gameObject(); o; o = o->parent()) path = o->name + "/" + path;
            out[path] = t->fontSize * t->gameObject()->localToWorld().ScaleY() / canvasWidth;
        }
        return out;
    };
    for (const char* scene : {"Home", "play", "SelectLevel", "LoadScene", "SceneLoader", "LV1"}) {
        const auto landscape = sizes(1920, 1080, scene);
        ASSERT_FALSE(landscape.empty()) << scene;
        for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2520}, std::pair{1536, 2048}}) {
            int compared = 0;
            for (const auto& [path, share] : sizes(w, h, scene)) {
                auto it = landscape.find(path);
                if (it == landscape.end()) continue;
                ++compared;
                EXPECT_GE(share, it->second * 0.999f) << scene << " " << w << "x" << h << ": " << path;
            }
            EXPECT_EQ(compared, static_cast<int>(landscape.size())) << scene << ": a text is missing held upright";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, LayoutTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<WindowShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pairlink

// The screens fit the 1920 x 1080 canvas and every control can be tapped where it is drawn:
// nothing lies off the canvas, nothing covers a button, and taps land the same whatever the
// window's shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClips.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "scenes/BuildList.h"

namespace pairlink {
namespace {

constexpr float kHalfW = 9.6f, kHalfH = 5.4f;  // the canvas, in world units

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        testing::InstallTestClips();
        RegisterScenes(runner.engine());
    }

    // Every active button and text under root is inside the canvas, and each button takes a
    // tap at its centre.
    void ExpectUsable(const char* rootName) {
        SCOPED_TRACE(rootName);
        pl::Scene& scene = runner.scene();
        pl::GameObject* root = runner.Find(rootName);
        ASSERT_TRUE(root);
        for (auto* w : root->GetComponentsInChildren<pl::Widget>()) {
            bool isButton = w->GetComponent<pl::Button>() != nullptr;
            bool isText = dynamic_cast<pl::Text*>(w) && !static_cast<pl::Text*>(w)->text.empty();
            if (!isButton && !isText) continue;
            const std::string& name = w->gameObject()->name;
            pl::Vec2 lo = w->WorldMin(), hi = w->WorldMax();
            EXPECT_TRUE(lo.x >= -kHalfW && hi.x <= kHalfW && lo.y >= -kHalfH && hi.y <= kHalfH)
                << name << " spans (" << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y << ")";
            if (isButton && w->raycastTarget) {
                EXPECT_EQ(pl::ui::EventSystem::ButtonAt(scene, w->WorldCenter()), w->GetComponent<pl::Button>())
                    << name << " is covered";
            }
        }
    }

    static bool Within(const pl::GameObject* o, const pl::GameObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    }

    // Inside a panel's card, every control and text sits within the card and clear of the others.
    void ExpectTidy(const char* panelName) {
        SCOPED_TRACE(panelName);
        pl::GameObject* card = runner.Find(panelName)->Find("Card");
        ASSERT_TRUE(card);
        auto* cardWidget = card->GetComponent<pl::Widget>();
        std::vector<pl::Widget*> items;
        for (auto* w : card->GetComponentsInChildren<pl::Widget>()) {
            if (w == cardWidget || w->GroupAlpha() == 0) continue;
            auto* t = dynamic_cast<pl::Text*>(w);
            if (w->GetComponent<pl::Button>() || (t && !t->text.empty())) items.push_back(w);
        }
        auto inside = [](pl::Widget* w, pl::Widget* box) {
            pl::Vec2 lo = w->WorldMin(), hi = w->WorldMax(), blo = box->WorldMin(), bhi = box->WorldMax();
            return lo.x >= blo.x && lo.y >= blo.y && hi.x <= bhi.x && hi.y <= bhi.y;
        };
        auto overlap = [](pl::Widget* a, pl::Widget* b) {
            pl::Vec2 alo = a->WorldMin(), ahi = a->WorldMax(), blo = b->WorldMin(), bhi = b->WorldMax();
            return alo.x < bhi.x && blo.x < ahi.x && alo.y < bhi.y && blo.y < ahi.y;
        };
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_TRUE(inside(items[i], cardWidget)) << items[i]->gameObject()->name << " leaves the card";
            for (size_t j = i + 1; j < items.size(); ++j) {
                if (Within(items[j]->gameObject(), items[i]->gameObject())) continue;  // a button's own caption
                EXPECT_FALSE(overlap(items[i], items[j]))
                    << items[i]->gameObject()->name << " overlaps " << items[j]->gameObject()->name;
            }
        }
    }

    pl::HeadlessRunner runner{9};
};

TEST_F(LayoutTest, HomeScreenAndItsMenus) {
    runner.Load("Home");
    ExpectUsable("UI");
    for (const char* menu : {"Classic", "Arcade", "Loading"}) {
        runner.Find(menu, true)->SetActive(true);
        ExpectUsable(menu);
        ExpectTidy(menu);
        runner.Find(menu)->SetActive(false);
    }
}

TEST_F(LayoutTest, HudAndEveryPanelOfThePlayScene) {
    runner.Load("play");
    runner.Step();
    // While the tiles show up a cover holds every tap; play takes it away.
    pl::Widget* hintButton = runner.Find("HintButton")->GetComponent<pl::Widget>();
    EXPECT_EQ(pl::ui::EventSystem::ButtonAt(runner.scene(), hintButton->WorldCenter()), nullptr);
    runner.Find("ShowUpCover")->SetActive(false);
    ExpectUsable("GUI_UI");
    for (const char* panel : {"GUI_StartUI", "GUI_Success", "GUI_Pause", "GUI_OutOfSwap", "GUI_ShowRunOutOfTime",
                              "GUI_CantLinkItems", "GUI_WIN", "GUI_VIDEOADS", "Loading"}) {
        pl::GameObject* p = runner.Find(panel, true);
        ASSERT_TRUE(p) << panel;
        bool was = p->activeSelf();
        p->SetActive(true);
        ExpectUsable(panel);
        ExpectTidy(panel);
        // While a panel is open nothing of the HUD takes a tap.
        pl::Widget* hint = runner.Find("HintButton")->GetComponent<pl::Widget>();
        EXPECT_EQ(pl::ui::EventSystem::ButtonAt(runner.scene(), hint->WorldCenter()), nullptr) << panel;
        p->SetActive(was);
    }
}

TEST_F(LayoutTest, TapsLandOnTheirButtonsFromFourByThreeToTwentyOneByNine) {
    struct Size { int w, h; };
    for (auto s : {Size{1440, 1080}, Size{1920, 1080}, Size{2520, 1080}, Size{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        runner.SetScreenSize(s.w, s.h);
        runner.Load("Home");
        ASSERT_TRUE(runner.TapObject("ArcadeButton"));
        EXPECT_TRUE(runner.Find("Arcade"));
        ASSERT_TRUE(runner.TapObject("ArcadeCloseButton"));
        EXPECT_FALSE(runner.Find("Arcade"));
    }
}

}  // namespace
}  // namespace pairlink

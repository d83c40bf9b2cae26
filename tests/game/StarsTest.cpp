// The star bar of the HUD and the stars of the success panel, in the game's play scene.
#include <gtest/gtest.h>

#include <string>

#include "ModesFixture.h"
#include "game/GUI_Success.h"
#include "game/UI_StarsManager.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace pairlink {
namespace {

using KuvoGame::GameMode;

class StarsTest : public ModesFixture {
protected:
    UI_StarsManager& stars() { return *runner->scene().FindObjectOfType<UI_StarsManager>(); }
    float BarScale() { return stars().StarBar->localScale().x; }
    int Lit(pl::Ref<pl::Image> UI_StarsManager::*star) {
        const pl::Image* img = (stars().*star).get();
        return img->color == stars().colorEnable ? 1 : 0;
    }
};

TEST_F(StarsTest, TheBarMeasuresThisLevelsPointsAgainstFifteenPerTile) {
    NewGame();
    const std::string name = Levels(GameMode::ClassicEasy).GameModeName;
    GlobalValue::Reach(name, 2);
    GlobalValue::CurrentScore(name, 500);
    GlobalValue::SWAP(name, 4);
    Play(GameMode::ClassicEasy);
    EXPECT_EQ(stars().maxPoint, INT_MAX) << "no target before the game starts";
    EXPECT_NEAR(BarScale(), 0, 1e-6);
    ASSERT_TRUE(runner->TapObject("PlayButton"));

    const int tiles = static_cast<int>(board().kuvoItems.size());
    const int target = 15 * tiles;
    EXPECT_EQ(stars().maxPoint, target);
    EXPECT_EQ(stars().offet, 500);
    EXPECT_TRUE(pl::Log::Contains(std::to_string(target)));

    // While paused the bar stands still.
    ASSERT_TRUE(runner->TapObject("PauseButton"));
    const float before = BarScale();
    game().Score = 500 + target / 2;
    runner->StepSeconds(1);
    EXPECT_EQ(BarScale(), before);
    ASSERT_TRUE(runner->TapObject("ResumeButton"));
    game().Score = 500;
    runner->StepSeconds(1);

    // Points earned in this level, as a share of the target: the bar follows them and the
    // stars light once it passes 30 %, 65 % and 98 %. Three stars add one swap, once.
    struct Step { float share; int stars; int swaps; };
    const Step steps[] = {{0.29f, 0, 4}, {0.31f, 1, 4}, {0.64f, 1, 4}, {0.66f, 2, 4},
                          {0.97f, 2, 4}, {0.99f, 3, 5}, {1.5f, 3, 5}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.share);
        game().Score = 500 + static_cast<int>(s.share * static_cast<float>(target) + 0.5f);
        runner->StepSeconds(2);
        EXPECT_EQ(stars().numberStar, s.stars);
        EXPECT_EQ(Lit(&UI_StarsManager::Star1) + Lit(&UI_StarsManager::Star2) + Lit(&UI_StarsManager::Star3), s.stars);
        EXPECT_EQ(game().SwapLeft, s.swaps);
        if (s.stars > 0) {
            EXPECT_EQ(stars().Star1->gameObject()->localScale(), pl::Vec3(2, 2, 2));
        }
    }
    EXPECT_TRUE(stars().is3Stars);
    EXPECT_FLOAT_EQ(BarScale(), stars().percent) << "the bar stops where the third star lit";
}

TEST_F(StarsTest, TheSuccessPanelLightsTheStarsTheBarHadReached) {
    struct Case { int reached; int lit; float rewardAlpha; };
    for (Case c : {Case{0, 1, 0}, Case{1, 1, 0}, Case{2, 2, 0}, Case{3, 3, 1}}) {
        SCOPED_TRACE("stars reached " + std::to_string(c.reached));
        NewGame();
        Play(GameMode::ClassicEasy);
        // Hold the bar at the count under test while the level is cleared.
        stars().numberStar = c.reached;
        stars().is3Stars = true;
        WinWithTwoPairs();
        ASSERT_TRUE(Shown("GUI_Success"));
        auto* panel = runner->scene().FindObjectOfType<GUI_Success>();
        runner->StepSeconds(1.5f);  // they light one after another
        int lit = 0;
        for (auto* star : {panel->Star1.get(), panel->Star2.get(), panel->Star3.get()})
            lit += star->color == panel->colorEnable ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(panel->Star1->color, panel->colorEnable) << "a cleared board always shows the first star";
        EXPECT_EQ(panel->Star3->gameObject()->localScale(), pl::Vec3(1, 1, 1)) << "the panel's stars keep their size";
        EXPECT_EQ(panel->reward->alpha, c.rewardAlpha);
    }
}

}  // namespace
}  // namespace pairlink

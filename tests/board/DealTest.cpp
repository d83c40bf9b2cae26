// What the deal puts on a board, and how the board shows itself and starts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BoardKit.h"
#include "PresetBoard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/GridLayoutGroup.h"
#include "screens/MenuManager.h"

namespace pairlink::testing {
namespace {
using Mode = KuvoGame::GameMode;
using Size = HandleGameplay::MatrixSize;

// Tally of a dealt board by picture ID. A picture with an odd count has a tile without a partner:
// counts of 4, 3 and 1 make OddPictures return 2.
struct DealCount {
    std::map<int, int> perPicture;
    int locked = 0, marked = 0, tiles = 0;
    int OddPictures() const {
        int n = 0;
        for (auto& [id, count] : perPicture) n += count % 2;
        return n;
    }
};

DealCount Count(HandleGameplay& board) {
    DealCount d;
    for (auto& ref : board.kuvoItems) {
        ++d.perPicture[ref->ID];
        d.locked += ref->isLocked();
        d.marked += ref->isExplosion();
        ++d.tiles;
    }
    return d;
}

// What a mode is expected to put on the board besides plain pairs: locked tiles, explosion marks,
// both or neither.
struct ModeDeal {
    Mode mode;
    bool locks, marks;
};

class DealPerMode : public ::testing::TestWithParam<ModeDeal> {};

TEST_P(DealPerMode, PairsLocksAndMarks) {
    const ModeDeal& m = GetParam();
    PresetBoard p(Preset(Size::Small, m.mode));
    const DealCount d = Count(p.board());
    EXPECT_EQ(d.tiles, 84);
    EXPECT_LE(d.perPicture.size(), 30u);
    // The two locked extras may share a picture or not, which is why the odd pictures below are
    // bounded by 2 and not fixed.
    EXPECT_EQ(d.locked, m.locks ? 2 : 0);
    if (m.marks) {
        EXPECT_GE(d.marked, 1);
        EXPECT_LE(d.marked, 2);
    } else {
        EXPECT_EQ(d.marked, 0);
    }
    // Every picture lies on an even number of tiles but for the locked extras.
    EXPECT_LE(d.OddPictures(), m.locks ? 2 : 0);
    EXPECT_TRUE(p.board().listFull.empty());
    EXPECT_TRUE(pl::Log::Contains("mixedListKuvo size: 84kuvoItem size: 84"));
    EXPECT_TRUE(pl::Log::Contains(KuvoGame::ToString(m.mode)));
    EXPECT_EQ(pl::Log::Contains("XXXX84"), m.locks);
}

// Locks belong to Explosion alone, marks to Explosion and TimeChallenge. The last argument names
// each case after its mode, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Modes, DealPerMode, ::testing::Values(
    ModeDeal{Mode::ClassicEasy, false, false}, ModeDeal{Mode::ClassicMedium, false, false},
    ModeDeal{Mode::ClassicHard, false, false}, ModeDeal{Mode::Gravity, false, false},
    ModeDeal{Mode::NoMistake, false, false}, ModeDeal{Mode::TimeChallenge, false, true},
    ModeDeal{Mode::Explosion, true, true}),
    [](const auto& info) { return std::string(KuvoGame::ToString(info.param.mode)); });

TEST(Deal, ExplosionSizesWithOneLockedCouple) {
    PresetBoard p(Preset(Size::Small, Mode::Explosion));
    // Two of the 84 tiles are the locked couple; the other 82 are dealt as 41 pairs.
    EXPECT_EQ(p.board().listHalf.size(), 41u);
    EXPECT_EQ(pl::Log::Count("XXXX84"), 1);
}

TEST(Deal, ExplosionWithoutLockedCouples) {
    PresetBoard p(Preset(Size::Small, Mode::Explosion), [](HandleGameplay& b) { b.ArcadeExplosionItemsLockedCouple = 0; });
    EXPECT_EQ(Count(p.board()).locked, 0);
    // With no locked couple all 84 tiles come in pairs, hence 42.
    EXPECT_EQ(p.board().listHalf.size(), 42u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    for (auto& line : pl::Log::Lines()) EXPECT_NE(line.text.rfind("XXXX", 0), 0u) << line.text;
}

TEST(Deal, PictureCountIsCappedByMaxTypeOfItems) {
    for (int pictures : {40, 10}) {
        PresetBoard p(Preset(Size::Small), [pictures](HandleGameplay& b) { b.itemSprites.resize(static_cast<size_t>(pictures)); });
        const DealCount d = Count(p.board());
        // 40 pictures are cut to 30, while 10 stay 10.
        EXPECT_EQ(d.perPicture.size(), static_cast<size_t>(std::min(pictures, 30))) << pictures << " pictures";
        for (auto& [id, count] : d.perPicture) EXPECT_GE(count, 2);
    }
}

TEST(Deal, SizePresetsSetTheGrid) {
    // The tile counts are whole rows: 112 is 7 rows of 16 or 8 of 14, and 84 is 7 of 12.
    struct { Size size; int columns; float edge; size_t tiles; } cases[] = {
        {Size::Large, 16, 60, 112}, {Size::Medium, 14, 89, 112}, {Size::Small, 12, 101, 84}, {Size::Custom, 12, 35, 84}};
    for (auto& c : cases) {
        PresetBoard p(Preset(c.size));
        auto* grid = p.board().gameObject()->GetComponent<pl::GridLayoutGroup>();
        EXPECT_EQ(grid->constraintCount, c.columns);
        EXPECT_EQ(grid->cellSize.x, c.edge);
        EXPECT_EQ(grid->cellSize.y, c.edge);
        EXPECT_EQ(p.board().kuvoItems.size(), c.tiles);
    }
}

// Step k of the show-up reveals tiles k and count - 1 - k; the last step opens the start panel.
TEST(ShowUp, TwoTilesPerStepFromBothEnds) {
    pl::Ref<pl::GameObject> panel;
    // The panel is handed to the menu while the scene is built, so the test can watch it open.
    PresetBoard p(Preset(Size::Small), {}, [&panel](pl::Scene& scene) {
        panel = scene.CreateObject("StartPanel");
        scene.FindObject("MenuManager", true)->GetComponent<MenuManager>()->GUI_StartUI = panel.get();
    });
    HandleGameplay& board = p.board();
    const std::vector<pl::Ref<KuvoItem>> tiles = board.kuvoItems;
    const int n = static_cast<int>(tiles.size());
    std::vector<bool> shown(tiles.size(), false);
    int steps = 0, panelOpenedAtStep = -1;
    // The frame limit ends the loop if the show-up never finishes.
    for (int frame = 0; frame < 400 && board.allowShowup; ++frame) {
        p.runner.Step();
        std::vector<int> fresh;
        for (int k = 0; k < n; ++k)
            if (!shown[static_cast<size_t>(k)] && DrawnBoard::Fired(tiles[static_cast<size_t>(k)].get(), "showup") > 0) {
                shown[static_cast<size_t>(k)] = true;
                fresh.push_back(k);
            }
        // A frame that falls between two steps reveals nothing and is not counted.
        if (fresh.empty()) continue;
        // The first step comes once 0.1 s of frames have passed, the first frame included.
        if (steps == 0) {
            EXPECT_GE(pl::Time::time(), 0.1 - 1e-6);
        }
        // Tiles are collected in rising order, so the expected pairs run {0, 83}, {1, 82} and so
        // on to {41, 42}, where the two ends meet after 42 steps.
        EXPECT_EQ(fresh, (std::vector<int>{steps, n - 1 - steps})) << "step " << steps;
        ++steps;
        if (panel->activeSelf() && panelOpenedAtStep < 0) panelOpenedAtStep = steps;
    }
    EXPECT_EQ(steps, 42);
    EXPECT_EQ(panelOpenedAtStep, 42);
    EXPECT_EQ(board.i, 42);
    // A further second shows that no tile is revealed twice.
    p.runner.StepSeconds(1);
    for (auto& t : tiles) EXPECT_EQ(DrawnBoard::Fired(t.get(), "showup"), 1);
}

TEST(StartUp, PitchAfterOneSecondCornersAtPlay) {
    PresetBoard p(Preset(Size::Small));
    HandleGameplay& board = p.board();
    p.runner.StepSeconds(0.9f);
    EXPECT_EQ(board.distance2items, 0.f);
    // The total is now 1.2 seconds, past the one-second mark at which the pitch is measured
    // between the first two tiles.
    p.runner.StepSeconds(0.3f);
    const pl::Vec2 t0 = board.kuvoItems[0]->gameObject()->position().xy();
    const pl::Vec2 t1 = board.kuvoItems[1]->gameObject()->position().xy();
    EXPECT_NEAR(board.distance2items, pl::Vec2::Distance(t0, t1), 1e-5);
    EXPECT_FALSE(board.gameObject()->GetComponent<pl::GridLayoutGroup>()->enabled());
    // One placeholder on every cell, none of them in the way of a ray cast.
    ASSERT_EQ(board.emptyHolder->childCount(), 84);
    EXPECT_EQ(board.emptyHolder->GetChild(5)->position(), board.kuvoItems[5]->gameObject()->position());
    // 84 colliders are those of the tiles alone; placeholders with their own would double the
    // count.
    EXPECT_EQ(pl::Physics2D::colliderCount(), 84);

    p.runner.StepSeconds(5);
    // Waiting does not set the corners; they stay zero until StartGame takes them from the first
    // and last tile.
    EXPECT_EQ(board.minPoint, pl::Vec2{});
    EXPECT_EQ(board.maxPoint, pl::Vec2{});
    GameManager::Instance->StartGame();
    EXPECT_NEAR(pl::Vec2::Distance(board.minPoint, t0), 0, 1e-5);
    EXPECT_NEAR(pl::Vec2::Distance(board.maxPoint, board.kuvoItems.back()->gameObject()->position().xy()), 0, 1e-5);
    // The board is centred on the world origin.
    EXPECT_NEAR(board.minPoint.x, -board.maxPoint.x, 1e-4);
    EXPECT_NEAR(board.minPoint.y, -board.maxPoint.y, 1e-4);
    EXPECT_EQ(GameManager::Instance->Timer, 300.f);
}

}  // namespace
}  // namespace pairlink::testing

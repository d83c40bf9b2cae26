// The line that shows a link: drawn along the path the board found, shown for half a second
// of game time, then parked out of sight under the board's effect container.
#include "PlayFixture.h"

#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "screens/EffectLighning.h"

namespace pairlink {
namespace {

// Follows the link line from the tap that makes it to its hiding. The tests tap a pair, find the
// effect copy in the scene and compare the points in the draw list with the cell centres of the
// path, then step game time past the half second to see the copy go. The last tests swap in
// another effect template or create a copy by hand.
class LinkEffectTest : public testing::PlayFixture {
protected:
    std::vector<pl::GameObject*> Copies() {
        std::vector<pl::GameObject*> out;
        // Hidden objects are included, since a parked copy is inactive and would be missed
        // otherwise.
        for (auto* o : runner.scene().AllObjects(true))
            if (o->name == "LineEffect") out.push_back(o);
        return out;
    }
    std::vector<std::vector<pl::Vec2>> Drawn(const char* renderer) {
        std::vector<std::vector<pl::Vec2>> out;
        // Gives one list of points for each line drawn under this name, so two visible links give
        // two lists and a hidden copy gives none.
        for (auto* item : runner.drawList().ByObject(renderer)) out.push_back(item->points);
        return out;
    }
    // Asks the board's geometry and not a tile, so it also works for cells whose tile has been
    // linked away.
    pl::Vec2 Centre(int row, int col) { return BoardGeometry(board()).World({row, col}); }
    static void ExpectNear(pl::Vec2 a, pl::Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
    }
};

// A and A meet only over the top ring: up, across, down.
constexpr const char* kOverTheTop =
    "ABA\n"
    "BCC\n";

TEST_F(LinkEffectTest, AOneSegmentLinkDrawsOnlyTheFirstLineFromTheSecondTileToTheFirst) {
    Play("AABB\n");
    TapTile(0, 0);
    TapTile(0, 1);
    ASSERT_EQ(Copies().size(), 1u);
    auto line = Drawn("Line1");
    ASSERT_EQ(line.size(), 1u);
    // The line starts at the tile tapped last, here column 1, and ends at the one tapped first.
    ExpectNear(line[0].at(0), Centre(0, 1));
    ExpectNear(line[0].at(1), Centre(0, 0));
    EXPECT_TRUE(Drawn("Line2").empty());
    EXPECT_TRUE(Drawn("Line3").empty());
}

TEST_F(LinkEffectTest, AThreeSegmentLinkJoinsItsLinesAtTheTwoTurns) {
    Play(kOverTheTop);
    TapTile(0, 0);
    TapTile(0, 2);
    // The B between the two A tiles blocks the straight way, so the path has four points: the
    // second tile, the turn above it, the turn above the first tile and the first tile. Each line
    // must begin where the one before ends.
    ASSERT_EQ(board().numberLine, 3);
    auto l1 = Drawn("Line1"), l2 = Drawn("Line2"), l3 = Drawn("Line3");
    ASSERT_EQ(l1.size(), 1u);
    ASSERT_EQ(l2.size(), 1u);
    ASSERT_EQ(l3.size(), 1u);
    ExpectNear(l1[0][0], Centre(0, 2));
    ExpectNear(l1[0][1], l2[0][0]);
    ExpectNear(l2[0][1], l3[0][0]);
    ExpectNear(l3[0][1], Centre(0, 0));
    EXPECT_GT(l2[0][0].y, Centre(0, 0).y);  // the path runs above the board
}

TEST_F(LinkEffectTest, AfterHalfASecondTheCopyIsParkedHiddenUnderTheEffectContainer) {
    Play("AABB\n");
    TapTile(0, 0);
    TapTile(0, 1);
    pl::GameObject* copy = Copies().at(0);
    EXPECT_EQ(copy->parent(), nullptr);
    // The two steps stop at 0.4 s and 0.6 s, on either side of the half second, so the exact
    // length of a frame does not matter.
    runner.StepSeconds(0.4f);
    EXPECT_TRUE(copy->activeSelf());
    runner.StepSeconds(0.2f);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), board().EffectContainer.get());
    EXPECT_TRUE(Drawn("Line1").empty());
}

TEST_F(LinkEffectTest, TwoQuickLinksShowTwoLinesEachWithItsOwnPath) {
    Play("AABB\n");
    TapTile(0, 0);
    TapTile(0, 1);
    // The second pair is tapped from right to left while the first line still shows. Its line
    // starts at column 2, so direction follows the taps, and the first line must keep its own
    // points although the board has found a newer path.
    TapTile(0, 3);
    TapTile(0, 2);
    auto lines = Drawn("Line1");
    ASSERT_EQ(lines.size(), 2u);
    ExpectNear(lines[0][0], Centre(0, 1));
    ExpectNear(lines[1][0], Centre(0, 2));
    ExpectNear(lines[1][1], Centre(0, 3));
}

TEST_F(LinkEffectTest, APauseHoldsTheLineOnScreen) {
    Play("AABB\n");
    TapTile(0, 0);
    TapTile(0, 1);
    pl::GameObject* copy = Copies().at(0);
    ASSERT_TRUE(Tap("PauseButton"));
    // Two seconds are four times the line's life, so it would be gone if it ran on real time.
    // After the resume it still needs its remaining game time.
    runner.StepSeconds(2);
    EXPECT_TRUE(copy->activeSelf());
    ASSERT_TRUE(Tap("ResumeButton"));
    runner.StepSeconds(0.5f);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(LinkEffectTest, TheLightningVariantDrawsOnePolylineAtDepthTen) {
    // The template is replaced before Play, so the links made below show this effect instead of
    // the usual three lines.
    lineEffect = pl::Template("LineEffect", [](pl::GameObject& root) {
        root.AddComponent<EffectLighning>()->lightning = root.AddComponent<pl::LineRenderer>();
    });
    Play(kOverTheTop);
    TapTile(0, 0);
    TapTile(0, 2);
    auto* lr = Copies().at(0)->GetComponent<pl::LineRenderer>();
    // Three segments give four points in one renderer: both tiles and the two turns between them.
    ASSERT_EQ(lr->positionCount(), 4);
    for (auto& p : lr->positions) EXPECT_EQ(p.z, 10);
    ExpectNear(lr->positions[0].xy(), Centre(0, 2));
    ExpectNear(lr->positions[3].xy(), Centre(0, 0));
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(Copies().at(0)->activeSelf());
    EXPECT_EQ(Copies().at(0)->parent(), board().EffectContainer.get());
}

TEST_F(LinkEffectTest, APathOfNoSegmentsDrawsNothingButStillHides) {
    Open("AABB\n");
    // Two points are stored but the segment count is 0, so the effect must go by the count. The
    // copy is created by hand because no link is made here.
    board().Points = {{0, 0}, {1, 1}};
    board().numberLine = 0;
    pl::GameObject* copy = lineEffect.Instantiate(nullptr, {0, 0, 0});
    runner.Step();
    for (const char* name : {"Line1", "Line2", "Line3"}) EXPECT_TRUE(Drawn(name).empty()) << name;
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(copy->activeSelf());
}

}  // namespace
}  // namespace pairlink

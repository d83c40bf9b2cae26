// Arcade gravity: tiles slide towards one side as gaps open, each on its own mover.
#include <gtest/gtest.h>

#include "BoardKit.h"
#include "PresetBoard.h"
#include "board/Moving.h"
#include "platform/core/Time.h"

namespace pairlink::testing {
namespace {
using Dir = HandleGameplay::ArcadeGravityDirection;

// Returns a setup callback for DrawnBoard; the direction is captured by value because the callback
// runs after this function has returned.
auto WithGravity(Dir d) {
    return [d](LevelBoard& l) { l._ArcadeGravityDirection = d; };
}

// Compares world positions, so it follows one particular tile; asking which tile sits in a cell
// would not tell two of them apart.
void ExpectAt(DrawnBoard& b, KuvoItem* tile, Cell cell) {
    const pl::Vec2 want = b.geometry().World(cell);
    const pl::Vec2 got = tile->gameObject()->position().xy();
    EXPECT_NEAR(got.x, want.x, 1e-4) << "expected in " << CellsText({cell});
    EXPECT_NEAR(got.y, want.y, 1e-4) << "expected in " << CellsText({cell});
}

struct GravityCase {
    const char* name;
    Dir direction;
    const char* board;
    // Paired by index: from[k] comes to rest in to[k], so both lists need the same length.
    std::vector<Cell> from, to;  // where each listed tile starts and where it comes to rest
};

class GravityCases : public ::testing::TestWithParam<GravityCase> {};

TEST_P(GravityCases, TilesCloseUpTowardsTheSide) {
    const GravityCase& c = GetParam();
    DrawnBoard b(c.board, WithGravity(c.direction));
    ASSERT_TRUE(b.started);
    std::vector<KuvoItem*> tiles;
    // The pointers are taken before any frame runs, while the tiles still stand in their starting
    // cells.
    for (Cell cell : c.from) tiles.push_back(b.At(cell.row, cell.col));
    b.runner().StepSeconds(2);
    for (size_t k = 0; k < tiles.size(); ++k) ExpectAt(b, tiles[k], c.to[k]);
}

// Tiles keep their order and close up without gaps: in Down, rows 0, 2 and 5 of a seven-row column
// become 4, 5 and 6. Rows slide independently: in Right, A and B end in columns 2 and 3, while C,
// alone in its row, reaches column 3.
INSTANTIATE_TEST_SUITE_P(Directions, GravityCases, ::testing::Values(
    GravityCase{"Down", Dir::Down, ".A.\n...\n.B.\n...\n...\n.C.\n...", {{0, 1}, {2, 1}, {5, 1}}, {{4, 1}, {5, 1}, {6, 1}}},
    GravityCase{"Up", Dir::Up, ".A.\n...\n.B.\n...\n...\n.C.\n...", {{0, 1}, {2, 1}, {5, 1}}, {{0, 1}, {1, 1}, {2, 1}}},
    GravityCase{"Left", Dir::Left, "...\n..A\n.B.\nC..", {{1, 2}, {2, 1}, {3, 0}}, {{1, 0}, {2, 0}, {3, 0}}},
    GravityCase{"Right", Dir::Right, "A.B.\n....\n.C..", {{0, 0}, {0, 2}, {2, 1}}, {{0, 2}, {0, 3}, {2, 3}}},
    GravityCase{"None", Dir::None, ".A.\n...\n.B.", {{0, 1}, {2, 1}}, {{0, 1}, {2, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gravity, MoverTravelsAtItsSpeedAndLandsExactly) {
    DrawnBoard b("A\n.\n.\n.\n.\n.\n.", WithGravity(Dir::Down));
    ASSERT_TRUE(b.started);
    KuvoItem* a = b.At(0, 0);
    const pl::Vec3 start = a->gameObject()->position();
    b.runner().StepFrames(2);  // the first pass sets the target; the mover runs from the next frame
    const float moved = (start - a->gameObject()->position()).Length();
    // Of the two frames only one moves the tile, so the distance is a single step of 10/30, about
    // 0.333 units.
    EXPECT_NEAR(moved, 10.f / 30, 1e-3);
    b.runner().StepSeconds(2);
    const pl::Vec3 target = a->GetComponent<Moving>()->targetPos;
    EXPECT_NEAR((a->gameObject()->position() - target).Length(), 0, 1e-5) << "placed on the target, to the transform's rounding";
    // The lone tile falls to the bottom row, whose height is maxPoint.y.
    EXPECT_NEAR(a->gameObject()->position().y, b.board().maxPoint.y, 1e-5);
}

TEST(Gravity, TilesBehindAGapMoveWhileTheRemovedPairStillPlaysItsRemoval) {
    DrawnBoard b(".B.\n.X.\n.X.\n.C.", WithGravity(Dir::Up));
    ASSERT_TRUE(b.started);
    KuvoItem* c = b.At(3, 1);
    const float y0 = c->gameObject()->position().y;
    pl::Ref<KuvoItem> x(b.At(1, 1));
    b.runner().StepFrames(3);
    // Exact equality is meant: with no gap in the column, not even a tiny drift is allowed.
    EXPECT_EQ(c->gameObject()->position().y, y0) << "a full column rests";
    b.Link(1, 1, 2, 1);
    b.runner().StepFrames(2);
    EXPECT_GT(c->gameObject()->position().y, y0);
    EXPECT_TRUE(x) << "the removed tile is still there, playing its removal";
    b.runner().StepSeconds(1);
    // With both X tiles gone from rows 1 and 2, C rises from row 3 to rest right under B in row 0.
    ExpectAt(b, c, {1, 1});
}

TEST(Gravity, PauseHoldsMovingTilesAndResumeGoesOn) {
    DrawnBoard b("A\n.\n.\n.\n.\n.\n.", WithGravity(Dir::Down));
    ASSERT_TRUE(b.started);
    KuvoItem* a = b.At(0, 0);
    // Enough frames for the tile to be on its way, so the pause catches it in mid-fall.
    b.runner().StepFrames(4);
    b.game().Pause();
    const pl::Vec3 held = a->gameObject()->position();
    b.runner().StepSeconds(1);
    EXPECT_EQ(a->gameObject()->position(), held);
    // Pause toggles, so this second call resumes the game.
    b.game().Pause();
    b.runner().StepSeconds(1);
    ExpectAt(b, a, {6, 0});
}

TEST(Gravity, NothingMovesBeforePlay) {
    LevelBoard level = LevelBoardFor(Draw("....\n....\n....\n...."));
    level._ArcadeGravityDirection = Dir::Down;
    PresetBoard p(level);
    p.runner.StepSeconds(6);
    // Both tiles have free cells below them, so they would fall if gravity were already running.
    ApplyDrawing(p.board(), Draw("A...\n....\n..B.\n...."));
    std::vector<pl::Vec3> places;
    for (auto& t : p.board().kuvoItems) places.push_back(t->gameObject()->position());
    p.runner.StepSeconds(2);
    // Places are matched by index, which relies on kuvoItems keeping its order while the frames
    // run.
    for (size_t k = 0; k < places.size(); ++k) EXPECT_EQ(p.board().kuvoItems[k]->gameObject()->position(), places[k]);
}

}  // namespace
}  // namespace pairlink::testing

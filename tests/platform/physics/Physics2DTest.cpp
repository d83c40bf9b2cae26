/*
 * Pins down which collider Physics2D reports for a ray or a point, and at what distance. Most
 * tests draw a small TextBoard, cast from a tile's centre or a free spot, and compare the hit's
 * name through HitName, where "-" means nothing was met. Several change the board between two
 * casts without any step in between, so a query has to answer for the state at the moment of the
 * call. Destruction is the exception: it shows only after FlushDestroyed.
 */
#include "platform/physics/Physics2D.h"

#include <functional>

#include <gtest/gtest.h>

#include "TextBoard.h"

namespace pl::test {
namespace {

constexpr Vec2 kUp = Vec2::up(), kDown = Vec2::down(), kLeft = Vec2::left(), kRight = Vec2::right();

// Pitch 1, colliders 0.8 wide: a neighbour's face lies 0.6 from a tile's centre.
const std::vector<std::string> kCross = {
    "..B..",
    "..b..",
    "CcAdD",
    "..e..",
    "..E..",
};

TEST(Physics2DRaycast, FirstHitAlongEachDirection) {
    TextBoard b(kCross);
    struct Case { char from; Vec2 dir; const char* hit; float distance; };
    // The rows cover A's four neighbours, tiles further out along each arm, and rays that leave
    // the board. The distance given with "-" is a filler that is not compared.
    const Case cases[] = {
        {'A', kUp, "b", 0.6f},    {'A', kDown, "e", 0.6f},  {'A', kLeft, "c", 0.6f},
        {'A', kRight, "d", 0.6f}, {'b', kUp, "B", 0.6f},    {'e', kDown, "E", 0.6f},
        {'c', kLeft, "C", 0.6f},  {'d', kRight, "D", 0.6f}, {'B', kDown, "b", 0.6f},
        {'B', kUp, "-", 0},       {'C', kLeft, "-", 0},     {'D', kUp, "-", 0},
        {'C', kDown, "-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("from ") + c.from + " towards (" + std::to_string(c.dir.x) + ", " +
                     std::to_string(c.dir.y) + ")");
        RaycastHit2D hit = Physics2D::Raycast(b.At(c.from), c.dir);
        EXPECT_EQ(HitName(hit), c.hit);
        // A miss has no distance, point or normal to check; the name comparison above has already
        // judged it.
        if (!hit) continue;
        EXPECT_FLOAT_EQ(hit.distance, c.distance);
        EXPECT_FLOAT_EQ(Vec2::Distance(hit.point, b.At(c.from)), c.distance);
        // The normal points back at the origin: a ray going right meets a left face, whose normal
        // is (-1, 0).
        EXPECT_EQ(hit.normal, -c.dir);
    }
}

TEST(Physics2DRaycast, FromAFreeCellAndFromOffCentreInsideATile) {
    TextBoard b(kCross);
    RaycastHit2D fromCorner = Physics2D::Raycast(b.Cell(0, 0), kRight);
    EXPECT_EQ(HitName(fromCorner), "B");
    // Cell (0, 0) lies two cells left of B, and B's near face is 0.4 before its centre: 2 - 0.4 =
    // 1.6.
    EXPECT_FLOAT_EQ(fromCorner.distance, 1.6f);
    EXPECT_FLOAT_EQ(fromCorner.point.x, b.At('B').x - 0.4f);

    // Anywhere inside A, A itself is passed over and the next tile answers.
    RaycastHit2D offCentre = Physics2D::Raycast(b.At('A') + Vec2{0.3f, 0.3f}, kRight);
    EXPECT_EQ(HitName(offCentre), "d");
    // d's near face is at x = 0.6 and the ray starts at x = 0.3. Its height of 0.3 still meets d,
    // which reaches up to 0.4.
    EXPECT_FLOAT_EQ(offCentre.distance, 0.3f);
    // An origin on A's edge counts as inside A, whichever way the ray points.
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('A') + Vec2{-0.4f, 0}, kRight)), "d");
    // This ray crosses the whole width of d before it gets to A, and d must still be passed over
    // because the origin lies on its edge.
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('d') + Vec2{0.4f, 0}, kLeft)), "A");
}

// On a full board the tiles touch: a cast from a tile's centre must not stop at its own
// edge, which is also the neighbour's.
TEST(Physics2DRaycast, TouchingTilesReportTheNeighbour) {
    TextBoard b({"abc", "def"}, 0.6f, 0.6f);
    RaycastHit2D hit = Physics2D::Raycast(b.At('b'), kRight);
    EXPECT_EQ(HitName(hit), "c");
    // Half of the 0.6 pitch: the face of c coincides with the right edge of b, the tile the ray
    // starts in.
    EXPECT_FLOAT_EQ(hit.distance, 0.3f);
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('e'), kUp)), "b");
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('a'), kLeft)), "-");
}

TEST(Physics2DRaycast, SkipsWhatCastsMustNotSee) {
    // Each change is applied to its own board, and hit is what a cast upwards from A must then
    // meet. "B" means that b was passed over and the tile behind it answered.
    struct Case { const char* what; std::function<void(TextBoard&)> change; const char* hit; };
    const Case cases[] = {
        {"nothing changed", [](TextBoard&) {}, "b"},
        {"collider switched off", [](TextBoard& b) { b.Collider('b')->SetEnabled(false); }, "B"},
        {"switched off and on again",
         [](TextBoard& b) {
             b.Collider('b')->SetEnabled(false);
             Physics2D::Raycast({}, kUp);  // the grid is rebuilt without it
             b.Collider('b')->SetEnabled(true);
         },
         "b"},
        {"object inactive", [](TextBoard& b) { b['b']->SetActive(false); }, "B"},
        {"whole board inactive", [](TextBoard& b) { b.board->SetActive(false); }, "-"},
        {"ignore-ray-cast layer",
         [](TextBoard& b) { b['b']->layer = Physics2D::IgnoreRaycastLayer; }, "B"},
        {"layer left out of the mask", [](TextBoard& b) { b['b']->layer = 5; }, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built inside the loop so that one case's change cannot carry over into the next.
        TextBoard b(kCross);
        c.change(b);
        // Every case casts with layer 5 cleared from the default mask; it matters only to the last
        // one, which moves b to that layer.
        int mask = Physics2D::DefaultRaycastLayers & ~(1 << 5);
        EXPECT_EQ(HitName(Physics2D::Raycast(b.At('A'), kUp, Physics2D::Infinity, mask)), c.hit);
    }
}

TEST(Physics2DRaycast, AMaskNamingTheIgnoreLayerSeesIt) {
    TextBoard b(kCross);
    b['b']->layer = Physics2D::IgnoreRaycastLayer;
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('A'), kUp)), "B");
    // The default mask leaves the ignore layer out, so the first cast goes on to B; with AllLayers
    // the same b is hit.
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('A'), kUp, Physics2D::Infinity, Physics2D::AllLayers)), "b");
}

TEST(Physics2DRaycast, NothingHitAndBadRays) {
    TextBoard b(kCross);
    // The diagonal from A's centre passes through the gap at (0.5, 0.5) between b and d, then
    // through free cells only.
    RaycastHit2D none = Physics2D::Raycast(b.At('A'), Vec2{1, 1});
    EXPECT_FALSE(none);
    EXPECT_EQ(none.collider, nullptr);
    // A zero direction, a negative distance and a NaN distance must each come back as a miss,
    // although b lies straight above A for the last two.
    EXPECT_FALSE(Physics2D::Raycast(b.At('A'), Vec2{0, 0}));
    EXPECT_FALSE(Physics2D::Raycast(b.At('A'), kUp, -1));
    EXPECT_FALSE(Physics2D::Raycast(b.At('A'), kUp, std::nanf("")));
}

TEST(Physics2DRaycast, DistanceLimitAndFraction) {
    TextBoard b(kCross);
    // d's face is 0.6 away, so 0.59 falls just short, while a limit of exactly 0.6 still counts as
    // a hit.
    EXPECT_FALSE(Physics2D::Raycast(b.At('A'), kRight, 0.59f));
    RaycastHit2D atEdge = Physics2D::Raycast(b.At('A'), kRight, 0.6f);
    EXPECT_EQ(HitName(atEdge), "d");
    EXPECT_FLOAT_EQ(atEdge.fraction, 1);
    // The limit is in world units, not multiples of the direction: with a direction of length 3
    // the hit stays at 0.6, and 0.6 / 1.2 gives the fraction 0.5.
    RaycastHit2D longer = Physics2D::Raycast(b.At('A'), Vec2{3, 0}, 1.2f);  // any length of direction
    EXPECT_EQ(HitName(longer), "d");
    EXPECT_FLOAT_EQ(longer.fraction, 0.5f);
    // With no finite limit the hit's share of the distance is 0.
    EXPECT_FLOAT_EQ(Physics2D::Raycast(b.At('A'), kRight).fraction, 0);
}

TEST(Physics2DRaycast, SeesObjectsWhereTheyAreNow) {
    TextBoard b(kCross);
    // Casting before anything moves makes the later casts prove that the moves were noticed.
    ASSERT_EQ(HitName(Physics2D::Raycast(b.At('A'), kRight)), "d");

    b['d']->SetLocalPosition(b.Cell(3, 3));  // d drops a row: D is next in A's row
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('A'), kRight)), "D");
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('e'), kRight)), "d");

    // D takes over the cell that d left, so the distance drops from 1.6 to 0.6.
    b['D']->SetLocalPosition(b.Cell(2, 3));
    RaycastHit2D hit = Physics2D::Raycast(b.At('A'), kRight);
    EXPECT_EQ(HitName(hit), "D");
    EXPECT_FLOAT_EQ(hit.distance, 0.6f);
}

TEST(Physics2DRaycast, FollowsTheParentAndTheColliderShape) {
    TextBoard b(kCross);
    b.board->SetLocalPosition({10, 0});
    EXPECT_EQ(HitName(Physics2D::Raycast({10, 0}, kRight)), "d");
    // C's centre is now at x = 8, making it the first tile met from the left.
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, kRight)), "C");  // the board now lies right of 0

    b.board->SetLocalScale({2, 2, 1});
    RaycastHit2D scaled = Physics2D::Raycast({10, 0}, kRight);
    EXPECT_EQ(HitName(scaled), "d");
    // At scale 2, d's centre is at 12 and its half-width is 0.8, so the face is at 11.2, which is
    // 1.2 from the origin.
    EXPECT_FLOAT_EQ(scaled.distance, 1.2f);

    b.Collider('d')->SetOffset({-0.25f, 0});  // local units: half a world unit at scale 2
    // The shift of -0.5 brings the face to 10.7.
    EXPECT_FLOAT_EQ(Physics2D::Raycast({10, 0}, kRight).distance, 0.7f);
    b.Collider('d')->SetSize({0.2f, 0.8f});
    // The offset still holds, so the centre stays at 11.5; the half-width is now 0.1 * 2 = 0.2,
    // putting the face at 11.3.
    EXPECT_FLOAT_EQ(Physics2D::Raycast({10, 0}, kRight).distance, 1.3f);
}

TEST(Physics2DRaycast, RaysFromOutsideTheBoard) {
    TextBoard b(kCross);
    struct Case { Vec2 origin, dir; const char* hit; float distance; };
    // The outermost faces lie 2.4 from the centre, hence 100 - 2.4 = 97.6. The diagonal ray enters
    // A at its corner (-0.4, -0.4), 9.6 along each axis from (-10, -10).
    const Case cases[] = {
        {{-100, 0}, kRight, "C", 97.6f},
        {{0, 100}, kDown, "B", 97.6f},
        {{100, 0}, kLeft, "D", 97.6f},
        {{-100, 0}, kLeft, "-", 0},       // pointing away
        {{-100, 1.5f}, kRight, "-", 0},   // runs between b and B
        {{-10, -10}, Vec2{1, 1}, "A", 9.6f * std::sqrt(2.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.origin.x) + ", " + std::to_string(c.origin.y));
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.dir);
        EXPECT_EQ(HitName(hit), c.hit);
        if (hit) {
            // An absolute tolerance, since floats near 97.6 are already about 0.000008 apart.
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
    }
}

TEST(Physics2DRaycast, DestroyedCollidersAreGoneAfterTheFrame) {
    TextBoard b(kCross);
    // TextBoard's tiles map is not told about the destruction, so nothing below looks up 'b' again
    // once the flush has run.
    b.scene.Destroy(b['b']);
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('A'), kUp)), "b");  // destruction waits for the frame's end
    b.scene.FlushDestroyed();
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('A'), kUp)), "B");

    // Removes only d's collider; the object itself stays on the board but no longer stops rays.
    b.scene.DestroyComponent(b.Collider('d'));
    b.scene.FlushDestroyed();
    EXPECT_EQ(HitName(Physics2D::Raycast(b.At('A'), kRight)), "D");
    EXPECT_NE(b['d'], nullptr);
}

// Two boxes entered at the same distance: the one centred nearer the ray, then the older.
TEST(Physics2DRaycast, TiesGoToTheNearerCentreThenTheOlderCollider) {
    Scene s("ties", 0);
    auto box = [&](const char* name, Vec2 at) {
        GameObject* o = s.CreateObject(name);
        o->SetLocalPosition(at);
        o->AddComponent<BoxCollider2D>();
        return o;
    };
    box("far", {2, -0.45f});
    // Both boxes have the same x and size, so the ray enters them at the same distance. "near" was
    // created second, so age alone would have chosen "far"; its centre, 0.3 off the ray against
    // 0.45, decides.
    box("near", {2, 0.3f});
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, kRight)), "near");

    // Along the seam of two touching rows both centres are half a cell off the ray.
    box("older", {5, 0.5f});
    box("younger", {5, -0.5f});
    EXPECT_EQ(HitName(Physics2D::Raycast({3.5f, 0}, kRight)), "older");
    // The cast that tests every collider must break the tie in the same way as the grid walk.
    EXPECT_EQ(HitName(Physics2D::RaycastLinear({3.5f, 0}, kRight)), "older");
}

TEST(Physics2DOverlapPoint, FindsTheTileUnderAPoint) {
    TextBoard b({"ab", ".c"}, 1, 1);
    EXPECT_EQ(Physics2D::OverlapPoint(b.At('a')), b.Collider('a'));
    // The colliders are 1 wide here, so 0.45 from the centre in both axes is still inside the 0.5
    // half-width.
    EXPECT_EQ(Physics2D::OverlapPoint(b.At('c') + Vec2{0.45f, -0.45f}), b.Collider('c'));
    EXPECT_EQ(Physics2D::OverlapPoint(b.Cell(1, 0)), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({50, 50}), nullptr);
    // On the shared edge of a and b: equal distance, the older wins.
    EXPECT_EQ(Physics2D::OverlapPoint((b.At('a') + b.At('b')) * 0.5f), b.Collider('a'));
    b.Collider('a')->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint(b.At('a')), nullptr);
    // With a switched off, the point on the shared edge belongs to b alone.
    EXPECT_EQ(Physics2D::OverlapPoint((b.At('a') + b.At('b')) * 0.5f), b.Collider('b'));
    // OverlapPoint is called without a mask, and by default it passes over the ignore layer as
    // Raycast does.
    b['c']->layer = Physics2D::IgnoreRaycastLayer;
    EXPECT_EQ(Physics2D::OverlapPoint(b.At('c')), nullptr);
}

}  // namespace
}  // namespace pl::test

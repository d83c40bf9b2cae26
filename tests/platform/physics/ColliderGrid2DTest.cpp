#include "platform/physics/ColliderGrid2D.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TextBoard.h"
#include "platform/physics/Physics2D.h"

namespace pl::test {
namespace {

// A small fixed generator, so every run builds the same layouts.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : s_(seed) {}
    uint32_t Next() { return s_ = s_ * 1664525u + 1013904223u; }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * float(Next() >> 8) / float(1u << 24); }
    int Below(int n) { return static_cast<int>((Next() >> 8) % static_cast<uint32_t>(n)); }
private:
    uint32_t s_;
};

Vec2 RandomDirection(Lcg& rng) {
    static const Vec2 axes[] = {Vec2::up(), Vec2::down(), Vec2::left(), Vec2::right()};
    if (rng.Below(2) == 0) return axes[rng.Below(4)];
    float a = rng.Uniform(0, 6.2831853f);
    return {std::cos(a), std::sin(a)};
}

// The grid walk must give exactly what testing every collider gives: same collider,
// same distance. Layouts mix boards of touching tiles (edges on cell borders), loose
// boxes of many sizes, switched-off and hidden ones and, now and then, one far away.
TEST(ColliderGrid2D, AgreesWithTestingEveryCollider) {
    Lcg rng(20240611);
    int hits = 0, misses = 0;
    for (int layout = 0; layout < 60; ++layout) {
        Scene s("random", 0);
        const int kind = layout % 3;
        const int count = rng.Below(60);
        for (int i = 0; i < count; ++i) {
            GameObject* o = s.CreateObject(std::to_string(i));
            BoxCollider2D* c = o->AddComponent<BoxCollider2D>();
            if (kind == 0) {  // a board: integer cells, pitch 0.6, tiles touching
                o->SetLocalPosition(Vec2{0.6f * float(rng.Below(16) - 8), 0.6f * float(rng.Below(7) - 3)});
                c->SetSize({0.6f, 0.6f});
            } else {
                o->SetLocalPosition(Vec2{rng.Uniform(-5, 5), rng.Uniform(-5, 5)});
                c->SetSize({rng.Uniform(0.02f, 2.5f), rng.Uniform(0.02f, 2.5f)});
            }
            if (rng.Below(8) == 0) c->SetEnabled(false);
            if (rng.Below(8) == 0) o->layer = Physics2D::IgnoreRaycastLayer;
        }
        if (kind == 2 && count > 0) {
            GameObject* far = s.CreateObject("far");
            far->SetLocalPosition(Vec2{4000, -2500});
            far->AddComponent<BoxCollider2D>();
        }
        for (int ray = 0; ray < 150; ++ray) {
            Vec2 origin = kind == 0 && rng.Below(2) == 0
                              ? Vec2{0.6f * float(rng.Below(20) - 10), 0.6f * float(rng.Below(11) - 5)}
                              : Vec2{rng.Uniform(-9, 9), rng.Uniform(-9, 9)};
            Vec2 dir = RandomDirection(rng);
            float distance = rng.Below(3) == 0 ? rng.Uniform(0, 12) : Physics2D::Infinity;
            SCOPED_TRACE("layout " + std::to_string(layout) + " ray " + std::to_string(ray));
            RaycastHit2D grid = Physics2D::Raycast(origin, dir, distance);
            RaycastHit2D all = Physics2D::RaycastLinear(origin, dir, distance);
            ASSERT_EQ(HitName(grid), HitName(all))
                << "origin " << origin.x << ", " << origin.y << " dir " << dir.x << ", " << dir.y;
            if (all) {
                EXPECT_EQ(grid.distance, all.distance);
                ++hits;
            } else {
                ++misses;
            }
        }
    }
    // Both outcomes must be well represented for the comparison to mean anything.
    EXPECT_GT(hits, 1000);
    EXPECT_GT(misses, 1000);
}

TEST(ColliderGrid2D, CellSizeFollowsTheTilesAndStaysBounded) {
    TextBoard board({"abcdefgh", "ijklmnop"}, 0.6f, 0.6f);
    Physics2D::Raycast({}, Vec2::up());  // builds the grid
    ColliderGrid2D grid;
    std::vector<ColliderGrid2D::Box> boxes;
    for (auto& [name, o] : board.tiles) {
        auto* c = o->GetComponent<BoxCollider2D>();
        ColliderGrid2D::Box& box = boxes.emplace_back();
        c->WorldBounds(box.min, box.max);
        box.collider = c;
        box.serial = c->serial();
    }
    grid.Build(boxes);
    EXPECT_FLOAT_EQ(grid.cellSize(), 0.6f);
    EXPECT_LE(grid.columns() * grid.rows(), 9 * 3);  // the tiles' cells and a sliver of padding

    boxes.push_back({{1e6f, 1e6f}, {1e6f + 0.6f, 1e6f + 0.6f}, boxes[0].collider, 99});
    grid.Build(boxes);
    EXPECT_LE(grid.columns() * grid.rows(), 4 * 17);
    EXPECT_EQ(HitName(grid.Raycast(board.At('a'), Vec2::right(), Physics2D::Infinity, ~0)), "b");
}

}  // namespace
}  // namespace pl::test

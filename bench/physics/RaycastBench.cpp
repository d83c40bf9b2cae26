// Ray casts on a full Large board: 16 × 7 touching tiles, 0.6 world units apart.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace {

using namespace pl;

constexpr int kCols = 16, kRows = 7;
constexpr float kPitch = 0.6f;

Vec2 CellCentre(int row, int col) {
    return {(col - (kCols - 1) / 2.f) * kPitch, ((kRows - 1) / 2.f - row) * kPitch};
}

// The middle row is cleared but for its last tile, so a cast from outside the board's
// left edge travels the whole row before it meets something.
struct Board {
    Scene scene{"bench", 0};
    std::vector<GameObject*> tiles;
    Board() {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                GameObject* o = scene.CreateObject("tile");
                o->SetLocalPosition(CellCentre(r, c));
                auto* col = o->AddComponent<BoxCollider2D>(Vec2{kPitch, kPitch});
                if (r == kRows / 2 && c != kCols - 1) col->SetEnabled(false);
                tiles.push_back(o);
            }
    }
};

using CastFn = RaycastHit2D (*)(Vec2, Vec2, float, int);

// One cast to the right, which must meet a tile.
void CastRight(benchmark::State& state, CastFn cast, Vec2 origin) {
    Board board;
    for (auto _ : state) {
        RaycastHit2D hit = cast(origin, Vec2::right(), Physics2D::Infinity, Physics2D::DefaultRaycastLayers);
        benchmark::DoNotOptimize(hit);
        if (!hit) state.SkipWithError("the cast met nothing");
    }
}

// One gravity frame: the tiles moved, so the grid is rebuilt once, then every tile casts up.
void GravityFrame(benchmark::State& state, CastFn cast) {
    Board board;
    std::vector<Vec2> origins;
    for (GameObject* t : board.tiles) origins.push_back(t->position().xy());
    for (auto _ : state) {
        board.tiles[0]->SetLocalPosition(origins[0]);
        for (Vec2 o : origins)
            benchmark::DoNotOptimize(cast(o, Vec2::up(), Physics2D::Infinity, Physics2D::DefaultRaycastLayers));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // From outside the board's left edge along the cleared middle row to its last tile.
    const Vec2 longest{-20, CellCentre(kRows / 2, 0).y};
    // From a tile to its right-hand neighbour.
    const Vec2 shortest = CellCentre(1, 5);
    const std::pair<const char*, CastFn> casts[] = {{"grid", &Physics2D::Raycast},
                                                     {"every_collider", &Physics2D::RaycastLinear}};
    for (auto [name, cast] : casts) {
        benchmark::RegisterBenchmark((std::string("LongestCast/") + name).c_str(), CastRight, cast, longest);
        benchmark::RegisterBenchmark((std::string("ShortCast/") + name).c_str(), CastRight, cast, shortest);
        benchmark::RegisterBenchmark((std::string("GravityFrame112/") + name).c_str(), GravityFrame, cast);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// One steady frame of the game as the desktop build runs it, without the GPU: the engine's
// Tick (every component's frame step, sequences, animation, layout, the draw list) and the
// batching of the draw list into vertex arrays. Three places a player sits still in: the
// home screen, a Large board in gravity mode, and that board with the pause panel open.
// Counters: heap allocations and bytes per frame (the binary counts every operator new),
// draw calls with 4096- and 2048-texel textures, draw items.
#include <benchmark/benchmark.h>

#include <memory>

#include "../common/BenchScenes.h"
#include "../common/CountingAllocator.h"
#include "platform/backend/shared/DrawListBatcher.h"
#include "platform/backend/shared/RenderAssets.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/render/DrawList.h"
#include "scenes/BuildList.h"

namespace {

using namespace pl;

enum class Place { Home, Play, Panel };

// A runner sitting at one place, with the renderer's assets at both texture limits.
struct Sitting {
    std::unique_ptr<HeadlessRunner> runner = std::make_unique<HeadlessRunner>(7);
    std::unique_ptr<gfx::RenderAssets> assets4096 = bench::LoadRenderAssets(4096), assets2048 = bench::LoadRenderAssets(2048);

    explicit Sitting(Place place) {
        if (place == Place::Home) {
            pairlink::RegisterScenes(runner->engine());
            runner->Load("Home");
            runner->StepSeconds(4);
            return;
        }
        bench::PlayLargeBoard(*runner, true);
        runner->StepSeconds(4);
        if (place == Place::Panel) {
            runner->TapObject("PauseButton");
            runner->StepSeconds(2);
        }
    }
};

Sitting& At(Place place) {
    static Sitting home(Place::Home);
    static Sitting play(Place::Play);
    static Sitting panel(Place::Panel);
    return place == Place::Home ? home : place == Place::Play ? play : panel;
}

void BM_SteadyFrame(benchmark::State& state) {
    const auto place = static_cast<Place>(state.range(0));
    Sitting& s = At(place);
    gfx::DrawListBatcher batcher(*s.assets4096), batcher2048(*s.assets2048);
    gfx::RenderFrame frame, frame2048;
    // A few frames first, so that buffers kept between frames have grown to their size.
    for (int i = 0; i < 30; ++i) {
        s.runner->Step();
        batcher.Build(s.runner->drawList(), gfx::RenderView::Current(), frame);
    }
    const bench::HeapCounts before = bench::HeapTotals();
    for (auto _ : state) {
        s.runner->Step();
        batcher.Build(s.runner->drawList(), gfx::RenderView::Current(), frame);
        benchmark::DoNotOptimize(frame.vertices.data());
    }
    const bench::HeapCounts after = bench::HeapTotals();
    const double frames = static_cast<double>(state.iterations());
    batcher2048.Build(s.runner->drawList(), gfx::RenderView::Current(), frame2048);
    state.counters["allocs_per_frame"] = static_cast<double>(after.allocations - before.allocations) / frames;
    state.counters["bytes_per_frame"] = static_cast<double>(after.bytes - before.bytes) / frames;
    state.counters["draw_calls_4096"] = frame.drawCalls();
    state.counters["draw_calls_2048"] = frame2048.drawCalls();
    state.counters["items"] = static_cast<double>(s.runner->drawList().items().size());
    state.SetLabel(place == Place::Home ? "home" : place == Place::Play ? "Large board, gravity" : "pause panel open");
}
BENCHMARK(BM_SteadyFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

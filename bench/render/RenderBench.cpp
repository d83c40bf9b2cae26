// The CPU side of drawing one frame of the play scene with a full Large board (16 x 7
// tiles), HUD and start panel closed: building the draw list from the scene, and turning
// it into vertex arrays and batches. Counters: draw calls, draw items and vertices.
#include <benchmark/benchmark.h>

#include <memory>

#include "../common/BenchScenes.h"
#include "platform/backend/shared/DrawListBatcher.h"
#include "platform/backend/shared/RenderAssets.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "scenes/LineEffectTemplate.h"
#include "scenes/Panels.h"
#include "scenes/PlayScene.h"
#include "board/HandleGameplay.h"

namespace {

using namespace pl;

// One play scene for every benchmark of the binary.
struct PlayFrame {
    std::unique_ptr<HeadlessRunner> runner = std::make_unique<HeadlessRunner>(7);
    std::unique_ptr<gfx::RenderAssets> assets;

    PlayFrame() {
        bench::PlayLargeBoard(*runner, false);
        runner->StepSeconds(1);
        assets = bench::LoadRenderAssets(4096);
    }
    static PlayFrame& Get() {
        static PlayFrame f;
        return f;
    }
};

void Counters(benchmark::State& state, const DrawList& list, const gfx::RenderFrame& frame) {
    state.counters["draw_calls"] = frame.drawCalls();
    state.counters["items"] = static_cast<double>(list.items().size());
    state.counters["vertices"] = static_cast<double>(frame.vertices.size());
    state.counters["tiles"] = static_cast<double>(pairlink::HandleGameplay::Instance->kuvoItems.size());
}

// Building the draw list from the scene (what Engine::Tick does each frame).
void BM_DrawListBuild(benchmark::State& state) {
    PlayFrame& f = PlayFrame::Get();
    DrawList list;
    for (auto _ : state) {
        list.Build(f.runner->scene());
        benchmark::DoNotOptimize(&list.items().front());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

// The draw list to vertex arrays and batches, with one texture page (4096) or two (2048).
void BM_Batch(benchmark::State& state) {
    PlayFrame& f = PlayFrame::Get();
    auto assets = state.range(0) == 4096 ? nullptr : bench::LoadRenderAssets(static_cast<int>(state.range(0)));
    gfx::DrawListBatcher batcher(assets ? *assets : *f.assets);
    gfx::RenderFrame frame;
    const DrawList& list = f.runner->drawList();
    for (auto _ : state) {
        batcher.Build(list, gfx::RenderView::Current(), frame);
        benchmark::DoNotOptimize(frame.vertices.data());
    }
    Counters(state, list, frame);
}
BENCHMARK(BM_Batch)->Arg(4096)->Arg(2048)->Unit(benchmark::kMicrosecond);

// Both: the whole CPU cost of drawing a frame.
void BM_FrameCpu(benchmark::State& state) {
    PlayFrame& f = PlayFrame::Get();
    gfx::DrawListBatcher batcher(*f.assets);
    gfx::RenderFrame frame;
    DrawList list;
    for (auto _ : state) {
        list.Build(f.runner->scene());
        batcher.Build(list, gfx::RenderView::Current(), frame);
        benchmark::DoNotOptimize(frame.vertices.data());
    }
    Counters(state, list, frame);
}
BENCHMARK(BM_FrameCpu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

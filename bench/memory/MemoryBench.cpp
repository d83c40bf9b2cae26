// The game's own memory as the desktop build holds it, without the GL driver's: the
// renderer's texture pages and glyphs, the sounds, and the scenes. Run it under a heap
// profiler for the heap's peak (bench/memory/heap.sh does, with heaptrack); it prints what
// the counting allocator saw of operator new and the process's resident memory.
//   bench_memory home|play [--no-audio]
// home: the home screen for 10 s; play: a Large board in gravity mode for 10 s.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "../common/BenchScenes.h"
#include "../common/CountingAllocator.h"
#include "app/GameSetup.h"
#include "platform/audio/AudioClip.h"
#include "platform/backend/shared/RenderAssets.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "scenes/BuildList.h"

using namespace pl;

namespace {

double Mb(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
    const bool play = argc > 1 && std::string_view(argv[1]) == "play";
    bool audio = true;
    for (int i = 1; i < argc; ++i) audio &= std::strcmp(argv[i], "--no-audio") != 0;

    HeadlessRunner runner(7);
    // What the desktop game loads before its first frame, in its order.
    if (audio) {
        pairlink::InstallClipProvider();
        pairlink::PrewarmClips();
    }
    auto assets = bench::LoadRenderAssets(4096);
    if (play) {
        bench::PlayLargeBoard(runner, true);
    } else {
        pairlink::RegisterScenes(runner.engine());
        runner.Load("Home");
    }
    runner.StepSeconds(10);
    // Frames here take microseconds: let the sounds made in the background finish, as
    // they do within the first second of the game.
    pl::AudioClip::FinishPreparing();
    runner.StepSeconds(1);
    std::printf("%s%s: operator new peak %.1f MB, held now %.1f MB; resident %.1f MB (peak %.1f MB)\n",
                play ? "Large board in play" : "home screen", audio ? "" : ", no audio", Mb(bench::HeapPeak()),
                Mb(bench::HeapInUse()), Mb(bench::ResidentBytes()), Mb(bench::ResidentPeakBytes()));
    return 0;
}

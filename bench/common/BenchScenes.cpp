/*
 * Sets up what the benchmarks measure: a running game on a full board, and the renderer's assets
 * without a GPU. The board is reached as a player would, by loading the scene and tapping its
 * start button. The two functions share no state, so a benchmark may call them in either order.
 */
#include "BenchScenes.h"

#include "board/HandleGameplay.h"
#include "platform/backend/shared/RenderAssets.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"
#include "scenes/LevelBoard.h"
#include "scenes/LineEffectTemplate.h"
#include "scenes/Panels.h"
#include "scenes/PlayScene.h"

namespace bench {

void PlayLargeBoard(pl::HeadlessRunner& runner, bool gravity) {
    // The flag is captured by value, so the builder does not depend on this call's arguments still
    // being there.
    runner.engine().AddScene("play", [gravity](pl::Scene& s) {
        pairlink::PlaySceneOptions options;
        pairlink::LevelBoard board;
        if (gravity) {
            board.Mode = pairlink::KuvoGame::GameMode::Gravity;
            board._ArcadeGravityDirection = pairlink::HandleGameplay::ArcadeGravityDirection::Down;
        }
        board.matrixSize = pairlink::HandleGameplay::MatrixSize::Large;
        board.itemSprites = "animals";
        options.board = board;
        options.lineEffect = pairlink::MakeLineEffectTemplate();
        options.bareMenuManager = false;
        pairlink::BuildPlayScene(s, options);
        pairlink::BuildPlayScreens(s);
    });
    // The button can be tapped only once the scene has produced it, hence the stepping between
    // load and tap.
    runner.Load("play");
    runner.StepUntil([&] { return runner.Find("PlayButton") != nullptr; }, 60);
    runner.TapObject("PlayButton");
}

std::unique_ptr<pl::gfx::RenderAssets> LoadRenderAssets(int maxTexture) {
    auto a = std::make_unique<pl::gfx::RenderAssets>();
    pl::gfx::AssetPaths paths;
    paths.atlasDir = PAIRLINK_BENCH_ATLAS_DIR;
    // As the desktop build sends pixels to the GPU as it reads them; here they go nowhere.
    auto send = [](pl::gfx::TextureBook& book) {
        for (size_t i = 0; i < book.pages().size(); ++i) book.Sent(static_cast<int>(i));
    };
    a->Load(paths, maxTexture, send);
    send(a->book());
    return a;
}

}  // namespace bench

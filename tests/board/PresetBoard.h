#pragma once
// The play scene with one board of a size preset, as the level containers build it.
#include <functional>

#include "TestClips.h"
#include "board/HandleGameplay.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/PlayScene.h"

namespace pairlink::testing {

class PresetBoard {
public:
    // `tweak` changes the board component before it wakes; `extra` adds to the scene.
    explicit PresetBoard(LevelBoard level, std::function<void(HandleGameplay&)> tweak = {},
                         std::function<void(pl::Scene&)> extra = {}, uint64_t seed = 7)
        : runner(seed) {
        InstallTestClips();
        runner.engine().AddScene("play", [level, tweak, extra](pl::Scene& scene) {
            PlaySceneOptions options;
            options.board = level;
            PlayScene built = BuildPlayScene(scene, options);
            if (tweak) tweak(*built.board);
            if (extra) extra(scene);
        });
        runner.Load("play");
    }

    HandleGameplay& board() { return *HandleGameplay::Instance; }
    pl::HeadlessRunner runner;
};

inline LevelBoard Preset(HandleGameplay::MatrixSize size, KuvoGame::GameMode mode = KuvoGame::GameMode::ClassicEasy) {
    LevelBoard level;
    level.matrixSize = size;
    level.Mode = mode;
    return level;
}

}  // namespace pairlink::testing

#pragma once
// Boards drawn as text in the real play scene on the headless backend, tapped as a player
// taps them, and a probe that records the game's notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ListenerProbe.h"
#include "TestClips.h"
#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/PlaySceneDrawing.h"
#include "tools/sim/DrawnBoardRun.h"

namespace pairlink::testing {

inline BoardDrawing Draw(const std::string& text) {
    DrawingLoad load = ParseBoardDrawing(text, "test board");
    EXPECT_TRUE(load.drawing) << load.error;
    return load.drawing ? *load.drawing : BoardDrawing{};
}

// A started board that shows the drawing; play has been pressed.
class DrawnBoard {
public:
    explicit DrawnBoard(const std::string& text, std::function<void(LevelBoard&)> adjust = {}, uint64_t seed = 1)
        : run_((InstallTestClips(), Draw(text)), Setup(std::move(adjust), seed, probe_)) {
        started = run_.Start();
        EXPECT_TRUE(started) << "the drawn board never became ready";
    }

    bool started = false;
    pl::HeadlessRunner& runner() { return run_.runner(); }
    HandleGameplay& board() { return run_.board(); }
    GameManager& game() { return *GameManager::Instance; }
    BoardGeometry geometry() { return run_.geometry(); }
    ListenerProbe& probe() { return *probe_; }

    KuvoItem* At(int row, int col) { return run_.TileAt({row, col}); }
    void Tap(int row, int col) { run_.Tap({row, col}); }
    void Link(int r1, int c1, int r2, int c2) {
        Tap(r1, c1);
        Tap(r2, c2);
    }
    // The last link's path, in cells, from the second tapped tile to the first.
    std::vector<Cell> Path() {
        std::vector<Cell> out;
        for (pl::Vec2 p : board().Points) out.push_back(geometry().CellAt(p));
        return out;
    }
    int Tiles() { return static_cast<int>(board().kuvoItems.size()); }
    // How often a clip has started since the board was opened.
    int Played(const std::string& clip) {
        int n = 0;
        for (auto& e : runner().sounds())
            if (e.kind == pl::AudioMixer::Event::Kind::Start && e.clip == clip) ++n;
        return n;
    }
    // How often the tile's controller was given the trigger.
    static int Fired(KuvoItem* tile, const std::string& trigger) {
        const auto& log = tile->anim->triggerLog();
        return static_cast<int>(std::count(log.begin(), log.end(), trigger));
    }

private:
    static DrawnBoardSetup Setup(std::function<void(LevelBoard&)> adjust, uint64_t seed, pl::Ref<ListenerProbe>& probe) {
        DrawnBoardSetup s;
        s.seed = seed;
        s.adjust = std::move(adjust);
        s.extra = [&probe](pl::Scene& scene) { probe = scene.CreateObject("Probe")->AddComponent<ListenerProbe>(); };
        return s;
    }
    pl::Ref<ListenerProbe> probe_;
    DrawnBoardRun run_;
};

inline std::string CellsText(const std::vector<Cell>& cells) {
    std::string s;
    for (const Cell& c : cells) s += "(" + std::to_string(c.row) + "," + std::to_string(c.col) + ")";
    return s;
}

}  // namespace pairlink::testing

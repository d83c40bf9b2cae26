/*
 * Plays a drawn board in the real play scene without a display. The constructor only registers the
 * scene; Start loads it, waits for the board, begins play and lays the drawing over it, so call
 * Start before board, geometry, TileAt or Tap.
 */
#include "tools/sim/DrawnBoardRun.h"

#include <cassert>

#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scenes/PlayScene.h"
#include "screens/MenuManager.h"

namespace pairlink {

DrawnBoardRun::DrawnBoardRun(BoardDrawing drawing, DrawnBoardSetup setup)
    : drawing_(std::move(drawing)), runner_(std::make_unique<pl::HeadlessRunner>(setup.seed)) {
    LevelBoard level = LevelBoardFor(drawing_);
    if (setup.adjust) setup.adjust(level);
    // The lambda keeps its own copies of level and extra, because setup is gone once the
    // constructor returns and the scene is built later.
    runner_->engine().AddScene("play", [level, extra = setup.extra](pl::Scene& scene) {
        PlaySceneOptions options;
        options.board = level;
        BuildPlayScene(scene, options);
        if (extra) extra(scene);
    });
}

// Defined here, where HeadlessRunner is a complete type, as the unique_ptr needs to delete it.
DrawnBoardRun::~DrawnBoardRun() = default;

HandleGameplay& DrawnBoardRun::board() {
    HandleGameplay* b = HandleGameplay::Instance.get();
    assert(b && "the play scene has no board");
    return *b;
}

BoardGeometry DrawnBoardRun::geometry() { return BoardGeometry(board()); }

bool DrawnBoardRun::Start() {
    runner_->Load("play");
    // Ready: every tile has shown up and the start-up step has measured the board.
    const bool ready = runner_->StepUntil([] {
        HandleGameplay* b = HandleGameplay::Instance.get();
        return b && !b->allowShowup && b->distance2items > 0;
    }, 60);
    if (!ready) return false;
    // The menu takes precedence; the game manager is started directly only when the scene has no
    // menu.
    if (MenuManager* menu = MenuManager::Instance.get()) menu->PlayGame();
    else if (GameManager* gm = GameManager::Instance.get()) gm->StartGame();
    ApplyDrawing(board(), drawing_);
    return true;
}

KuvoItem* DrawnBoardRun::TileAt(Cell cell) { return geometry().TileAt(board(), cell); }

void DrawnBoardRun::Tap(Cell cell) { runner_->TapWorld(geometry().World(cell)); }

}  // namespace pairlink

#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "board/BoardGeometry.h"
#include "scenes/LevelBoard.h"
#include "scenes/PlaySceneDrawing.h"

namespace pl {
class HeadlessRunner;
class Scene;
}  // namespace pl

namespace pairlink {

class HandleGameplay;
class KuvoItem;

// How a drawn board's run is set up.
struct DrawnBoardSetup {
    uint64_t seed = 1;                        // of the shared random generator
    std::function<void(LevelBoard&)> adjust;  // changes the board's designer values
    std::function<void(pl::Scene&)> extra;    // adds objects to the scene as it is built
};

// The play scene on the headless backend with a board that shows a drawing: the board of the
// drawing's size deals and starts as usual, play is pressed on the full board (so its
// corner points are its own), then the drawing is applied. Taps go in as a player's would.
class DrawnBoardRun {
public:
    explicit DrawnBoardRun(BoardDrawing drawing, DrawnBoardSetup setup = {});
    ~DrawnBoardRun();

    // False when the board never became ready to play.
    bool Start();

    pl::HeadlessRunner& runner() { return *runner_; }
    HandleGameplay& board();
    BoardGeometry geometry();
    const BoardDrawing& drawing() const { return drawing_; }

    KuvoItem* TileAt(Cell cell);
    void Tap(Cell cell);

private:
    BoardDrawing drawing_;
    std::unique_ptr<pl::HeadlessRunner> runner_;
};

}  // namespace pairlink

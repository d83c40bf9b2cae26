#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "board/BoardGeometry.h"
#include "scenes/LevelBoard.h"
#include "scenes/PlaySceneDrawing.h"

namespace pl { class HeadlessRunner; }

namespace pairlink {

class HandleGameplay;
class KuvoItem;

// The play scene on the headless backend with a board that shows a drawing: the board of the
// drawing's size deals and starts as usual, play is pressed on the full board (so its
// corner points are its own), then the drawing is applied. Taps go in as a player's would.
class DrawnBoardRun {
public:
    // `adjust` may change the board's designer values (mode, timings) before it is built.
    explicit DrawnBoardRun(BoardDrawing drawing, uint64_t seed = 1, std::function<void(LevelBoard&)> adjust = {});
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

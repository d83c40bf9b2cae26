#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/shared/Script.h"

namespace pl {

// Plays a script frame by frame. Before a frame it gives the taps and key presses that are
// due to pl::Input (a tap presses and releases in that frame, a key is held for one frame);
// after the frame is drawn it names the screenshots to take and whether to quit. A step
// that cannot act (no such object, no board cell) is logged and counted as a failure.
class ScriptPlayer {
public:
    // Finds the world centre of a board cell; the game installs its board geometry here.
    using CellLocator = std::function<std::optional<Vec2>(int row, int column)>;
    static void SetCellLocator(CellLocator locator);

    explicit ScriptPlayer(Script script) : script_(std::move(script)) {}

    void BeforeFrame(double now);
    // Screenshot paths due at `now`, in script order; quit() may turn true here too.
    std::vector<std::string> AfterFrame(double now);

    bool quit() const { return quit_; }
    bool finished() const { return next_ >= script_.actions.size() && heldKeys_.empty(); }
    int failures() const { return failures_; }
    // The window size a "size" step asked for in the last BeforeFrame, once.
    std::optional<std::pair<int, int>> TakeResize() { return std::exchange(resize_, std::nullopt); }

private:
    void Fail(const ScriptAction& a, const std::string& why);
    void TapAt(Vec2 world);

    Script script_;
    size_t next_ = 0;
    std::vector<Key> heldKeys_;
    bool quit_ = false;
    int failures_ = 0;
    std::optional<std::pair<int, int>> resize_;
};

}  // namespace pl

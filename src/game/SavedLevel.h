#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/SavedTile.h"

namespace pairlink {

class GameManager;
class HandleGameplay;
class UI_StarsManager;

// Everything a level in play needs to go on after the app was killed: the mode and level,
// the counters, the level clock, the star bar and the board. `won` marks a level whose win
// is being written (a start finishes writing it instead of continuing the level).
struct SavedLevelState {
    std::string mode;
    int level = 1;
    bool won = false;
    int score = 0, bestScore = 0, combo = 0;
    float time = 0;
    int hints = 0, swaps = 0;
    int starOffset = 0, starTarget = 0, stars = 0;
    float starFill = 0;
    bool threeStars = false;
    int rows = 0, columns = 0;
    std::vector<SavedTile> tiles;
    bool operator==(const SavedLevelState&) const = default;
};

// The kept level of each mode: one text entry under the mode's name + "SavedLevel", written
// whole in one store write and headed by its format version.
class SavedLevel {
public:
    static constexpr int kVersion = 1;
    static std::string Key(std::string_view mode);

    static std::string Encode(const SavedLevelState& state);
    // The state, or nothing with the reason in `why` (damaged text or an unknown version).
    static std::optional<SavedLevelState> Decode(std::string_view text, std::string& why);

    static void Write(const SavedLevelState& state);
    // The mode's kept level. A damaged or unknown-version entry is set aside under the key +
    // "Damaged" with a log line, and nothing is returned.
    static std::optional<SavedLevelState> Read(std::string_view mode);
    static void SetAside(std::string_view mode, const std::string& why);
    static void Clear(std::string_view mode);

    // The level as it stands in the play scene.
    static SavedLevelState Capture(const GameManager& gm, const HandleGameplay& board, const UI_StarsManager* stars);
    // Whether a kept board fits the level's board: same size, cells on it, one tile a cell,
    // pictures of its set. `why` tells what does not fit.
    static bool Fits(const SavedLevelState& state, const HandleGameplay& board, std::string& why);
};

}  // namespace pairlink

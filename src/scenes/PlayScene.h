#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "scenes/LevelBoard.h"

namespace pl {
class GameObject;
class Scene;
}  // namespace pl

namespace pairlink {

class GameManager;
class HandleGameplay;

// What the play scene is built with.
struct PlaySceneOptions {
    // The scene's single board; leave it out when mode containers bring the level boards.
    std::optional<LevelBoard> board = LevelBoard{};
    // The link effect copied for every link (none: links draw nothing).
    pl::Template lineEffect;
    // A panel controller without panels; leave it out when the screens' panels bring theirs.
    bool bareMenuManager = true;
};

// The objects of a built play scene that other builders hang their parts on.
struct PlayScene {
    pl::GameObject* canvas = nullptr;  // the board canvas; its origin is the world origin
    GameManager* game = nullptr;
    HandleGameplay* board = nullptr;   // the options' board, if any
};

// The play scene "play": camera, board canvas, game controller with its floating score
// text, sound manager, panel controller, and the board.
PlayScene BuildPlayScene(pl::Scene& scene, const PlaySceneOptions& options);

// A level board as the designers set it up, as the last child of parent (its centre on the
// parent's origin), active or waiting inactive for its container to switch it on.
HandleGameplay* AddLevelBoard(pl::GameObject* parent, const LevelBoard& level, const std::string& name, bool active,
                              const pl::Template& lineEffect = {});

// The pictures of a set: "animals", "food" or "shapes" (the set's name followed by /0, /1, ...).
std::vector<pl::Sprite> PictureSet(const std::string& name);

// The floating score text: rises out of a removed tile and fades.
pl::Template MakeFloatingTextTemplate();

}  // namespace pairlink

#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace pl { class Scene; }

namespace pairlink {

// Ends a scene: everything in it goes, and the "Win" or "GameOver" scene is loaded.
class GameEnd : public pl::Component {
public:
    void GameLose();
    void GameWin();
    // Destroys every object of scene, then starts loading next in the background.
    static void LeaveScene(pl::Scene& scene, std::string_view next);
};

}  // namespace pairlink

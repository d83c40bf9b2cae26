#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace pairlink {

class Admobs;

// The finish of a level scene: when the stored count of kills still needed ("KillLeft")
// reaches zero, the level is won once: the interstitial, the victory objects, the level's
// result on the level map (finished, three stars) and one more play counted.
class GameControl : public pl::Component {
public:
    pl::Ref<pl::GameObject> GameVictory, Win;  // designer-set: shown on the win
    pl::Ref<Admobs> admobs;                    // designer-set: the scene's advertising
    int kill = 0;                              // designer-set: kills needed
    pl::Ref<pl::Text> Killtext;                // optional: shows the kills still needed
    int levelIndex = 0;                        // build position of the level scene
    int playtime = 0;

    void Start() override;
    void Update() override;
    void GAMEWIN();

private:
    // Once per scene: the stored count stays at zero after the win, and a level is won once.
    bool won_ = false;
};

}  // namespace pairlink

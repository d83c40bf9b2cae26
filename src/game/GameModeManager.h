#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl { class GameObject; }

namespace pairlink {

// Chooses what the play scene plays: when it is created it switches off the six mode
// containers and switches on the one that belongs to the mode chosen on the home screen.
class GameModeManager : public pl::Component {
public:
    // Designer-set: the level containers, each holding one GameMode_Classic and its boards.
    pl::Ref<pl::GameObject> _ClassicEasy;
    pl::Ref<pl::GameObject> _ClassicMedium;
    pl::Ref<pl::GameObject> _ClassicHard;
    pl::Ref<pl::GameObject> ArcadeNoMistake;
    pl::Ref<pl::GameObject> ArcadeExplosion;
    pl::Ref<pl::GameObject> ArcadeTimeChallenge;

    void Awake() override;
};

}  // namespace pairlink

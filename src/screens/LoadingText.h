#pragma once
#include "platform/core/Handle.h"
#include "screens/LoadingScreen.h"

namespace pairlink {

class LevelSelectionLogic;

// The level map's loading text: it starts pulsing "Loading..." on the first frame on which
// the map has chosen a level; the map's own load replaces the scene, so it loads nothing.
class LoadingText : public LoadingScreen {
public:
    pl::Ref<LevelSelectionLogic> Level;

protected:
    bool ShouldStart() override;
    std::string SceneToLoad() override { return {}; }
};

}  // namespace pairlink

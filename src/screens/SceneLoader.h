#pragma once
#include "screens/LoadingScreen.h"

namespace pairlink {

// A "tap to continue" screen: waits for the first press anywhere, then loads the level scene
// of the stored level counter. Later presses start nothing new.
class SceneLoader : public LoadingScreen {
public:
    int levelx = 0;  // the level number read from "LEVEL"

protected:
    bool ShouldStart() override;
    std::string SceneToLoad() override;
};

}  // namespace pairlink

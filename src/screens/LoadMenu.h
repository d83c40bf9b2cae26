#pragma once
#include "screens/LoadingScreen.h"

namespace pairlink {

// A loading screen that starts on its first frame and always loads the first level scene.
class LoadMenu : public LoadingScreen {
protected:
    bool ShouldStart() override { return true; }
    std::string SceneToLoad() override { return "LV1"; }
};

}  // namespace pairlink

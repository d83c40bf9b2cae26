#pragma once
#include "screens/LoadingScreen.h"

namespace pairlink {

// A loading screen that starts on its first frame and loads the level scene of the stored
// level counter ("LV" followed by "LEVEL").
class LoadScene : public LoadingScreen {
public:
    int levelx = 0;  // the level number read from "LEVEL"

protected:
    bool ShouldStart() override { return true; }
    std::string SceneToLoad() override;
};

}  // namespace pairlink

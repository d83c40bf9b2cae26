#include "scenes/BuildList.h"

#include <string>

#include "platform/core/Engine.h"
#include "scenes/AdsSetup.h"
#include "scenes/GameOverScene.h"
#include "scenes/HomeScene.h"
#include "scenes/LineEffectTemplate.h"
#include "scenes/ModeContainers.h"
#include "scenes/ModeContainers.h"
#include "scenes/Panels.h"
#include "scenes/PlayScene.h"
#include "scenes/TransitionScenes.h"
#include "scenes/WinScene.h"
#include "screens/LevelCounter.h"
#include "screens/WinControl.h"

namespace pairlink {

void BuildGamePlayScene(pl::Scene& scene) {
    PlaySceneOptions options;
    options.lineEffect = MakeLineEffectTemplate();
    options.bareMenuManager = false;
    options.board.reset();  // the mode containers bring the level boards
    PlayScene play = BuildPlayScene(scene, options);
    AddModeContainers(play.canvas, options.lineEffect);
    BuildPlayScreens(scene);
    AddPlayAdvertising(scene);  // the video offer's watch control shows the rewarded video
}

void RegisterScenes(pl::Engine& engine) {
    engine.AddScene("Home", BuildHomeScene);                                               // 0
    engine.AddScene("SelectLevel", [](pl::Scene& s) { BuildLevelMapStandIn(s, WinControl::kMaxLevel); });  // 1
    engine.AddScene("play", BuildGamePlayScene);                                           // 2
    engine.AddScene("LoadScene", BuildLoadSceneScene);                                     // 3
    engine.AddScene("SceneLoader", BuildSceneLoaderScene);
    engine.AddScene("LoadMenu", BuildLoadMenuScene);
    engine.AddScene("LoadLevel", BuildLoadLevelScene);
    // The level counter runs from 0 (nothing stored) to WinControl's cap.
    for (int level = 0; level <= WinControl::kMaxLevel; ++level)
        engine.AddScene(LevelCounter::SceneName(level), [level](pl::Scene& s) { BuildLevelScene(s, level); });
    engine.AddScene("Win", BuildWinScene);
    engine.AddScene("GameOver", BuildGameOverScene);
}

}  // namespace pairlink

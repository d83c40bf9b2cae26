/*
 * Turns the level files into the objects the play scene uses: a manager, one container object per
 * mode beneath it, and the boards beneath each container. The shorter overload loads and checks
 * the files, then either hands the levels to the other overload or shows the mistakes and builds
 * no manager at all.
 */
#include "scenes/ModeContainers.h"

#include <string>

#include "board/HandleGameplay.h"
#include "game/GameModeManager.h"
#include "game/GameMode_Classic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/Text.h"
#include "scenes/LevelFile.h"
#include "scenes/PlayScene.h"

namespace pairlink {
namespace {

// Returns a reference so that the caller can assign straight into the manager's field. Names must
// match exactly, since any name not listed lands in _ClassicEasy.
pl::Ref<pl::GameObject>& Slot(GameModeManager& manager, const std::string& container) {
    if (container == "_ClassicMedium") return manager._ClassicMedium;
    if (container == "_ClassicHard") return manager._ClassicHard;
    if (container == "ArcadeNoMistake") return manager.ArcadeNoMistake;
    if (container == "ArcadeExplosion") return manager.ArcadeExplosion;
    if (container == "ArcadeTimeChallenge") return manager.ArcadeTimeChallenge;
    return manager._ClassicEasy;
}

void RefusalNotice(pl::GameObject* canvas, const LevelLoad& load) {
    auto* text = canvas->scene()->CreateObject("LevelFileError", canvas)->AddComponent<pl::Text>();
    text->size = {1700, 700};
    text->fontSize = 36;
    text->color = pl::Color::rgb(0xB00020);
    text->text = "The level files have mistakes:\n" + load.ErrorText();
}

}  // namespace

void AddModeContainers(pl::GameObject* canvas, const LevelSet& levels, const pl::Template& lineEffect) {
    pl::Scene* scene = canvas->scene();
    pl::GameObject* managerObj = scene->CreateObject("GameModeManager", canvas);
    auto* manager = managerObj->AddComponent<GameModeManager>();
    for (const ModeLevels& m : levels.modes) {
        pl::GameObject* obj = scene->CreateObject(m.container, managerObj);
        Slot(*manager, m.container) = obj;
        auto* mode = obj->AddComponent<GameMode_Classic>();
        mode->GameModeName = m.GameModeName;
        mode->Message = m.Message;
        mode->Hint = m.Hint;
        mode->Swap = m.Swap;
        for (size_t i = 0; i < m.Levels.size(); ++i) {
            // Index i holds level i + 1, so Levels[0] is the board named "Level1".
            mode->Levels.emplace_back(
                AddLevelBoard(obj, m.Levels[i], "Level" + std::to_string(i + 1), false, lineEffect));
            // Grows in step with Levels, so the same index gives a board and its message; a level
            // must add to both.
            mode->LevelMessages.push_back(m.Levels[i].Message);
        }
    }
}

bool AddModeContainers(pl::GameObject* canvas, const pl::Template& lineEffect) {
    LevelLoad load = LevelFile::LoadAll();
    // One mistake in any file refuses the whole set, including modes whose own files are sound.
    if (!load.ok()) {
        for (auto& e : load.errors) pl::Log::Error(e);
        RefusalNotice(canvas, load);
        return false;
    }
    AddModeContainers(canvas, load.levels, lineEffect);
    return true;
}

}  // namespace pairlink

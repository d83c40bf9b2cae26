/*
 * Builds one fixed screen of level buttons for the chosen mode, reusing the button, stars and
 * pictures of the level map. It reads the level files, picks the mode's container, then creates a
 * button, a stars row and a number for each level in a grid. The buttons and stars go into the
 * list of a LevelSelectionLogic, which also gets the mode and the scene to open. If no container
 * can be used, only the background, the home button and a notice remain.
 */
#include "scenes/LevelListScene.h"

#include <string>

#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/LevelFile.h"
#include "scenes/LevelMapScene.h"
#include "scenes/PanelsKit.h"
#include "screens/LoadNewScene.h"
#include "storage/LevelSelectionLogic.h"

namespace pairlink {
namespace {

// Four columns of levels, 3.4 world units apart, rows 2.6 apart, below the title.
constexpr int kColumns = 4;
constexpr float kColumnStep = 3.4f, kRowStep = 2.6f, kTopRow = 2.5f;

pl::Vec2 Place(int i, int count) {
    // Rounds up, so 10 levels give (10 + 3) / 4 = 3 rows, the last one partly filled.
    const int rows = (count + kColumns - 1) / kColumns;
    const int row = i / kColumns, col = i % kColumns;
    const float top = kTopRow + (3 - rows) * kRowStep * 0.5f;
    // Columns are centred on x = 0: with four of them x is -5.1, -1.7, 1.7 or 5.1. Of 12 levels,
    // index 5 is in row 1, column 1, at {-1.7, -0.1}.
    return {(static_cast<float>(col) - (kColumns - 1) * 0.5f) * kColumnStep, top - static_cast<float>(row) * kRowStep};
}

// The result points into `set`, so the set must outlive it; it is null when Classic Easy is
// missing too.
const ModeLevels* LevelsOfMode(const LevelSet& set, KuvoGame::GameMode mode) {
    // As the mode manager does: Gravity and unknown values play Classic Easy.
    if (const ModeLevels* m = set.ForMode(mode)) return m;
    return set.ForMode(KuvoGame::GameMode::ClassicEasy);
}

}  // namespace

void BuildLevelListScene(pl::Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera");
    camera->SetPosition({0, 0, -10});
    camera->AddComponent<pl::Camera>();
    auto* list = scene.CreateObject("LevelListBoard");
    auto* bg = scene.CreateObject("Background", list)->AddComponent<pl::SpriteRenderer>();
    bg->sprite = "ui/bg";
    bg->size = {40, 24};  // covers a landscape or a portrait view

    auto* canvas = kit::MakeCanvas(scene, "LevelListCanvas", 5);
    auto* jump = scene.CreateObject("LoadNewScene")->AddComponent<LoadNewScene>();
    // Made before the levels are read, so the player can still leave when the early return below
    // is taken.
    kit::TextButton(canvas, "HomeButton", "Home", {300, 120}, {-770, -450}, kit::Call(jump, &LoadNewScene::Tolevelselect));

    LevelLoad load = LevelFile::LoadAll();
    // A failed load and a missing container both end up as null; in the second case there are no
    // errors to log, but the notice still shows.
    const ModeLevels* m = load.ok() ? LevelsOfMode(load.levels, GlobalValue::gameMode) : nullptr;
    if (!m) {
        for (auto& e : load.errors) pl::Log::Error(e);
        kit::Label(canvas, "Title", "No levels to show", 80, {1400, 120}, {0, 440})->bold = true;
        return;
    }
    auto* title = kit::Label(canvas, "Title", m->GameModeName, 88, {1400, 120}, {0, 450});
    title->bold = true;
    title->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);

    auto* logic = scene.CreateObject("LevelSelection")->AddComponent<LevelSelectionLogic>();
    logic->targetScene = "play";
    // Taken from the container and not from GlobalValue, so a mode that fell back to Classic Easy
    // is passed on as Classic Easy.
    logic->mode = m->mode;
    logic->modeName = m->GameModeName;
    const int count = static_cast<int>(m->Levels.size());
    for (int i = 0; i < count; ++i) {
        const pl::Vec2 at = Place(i, count);
        LevelList entry;
        entry.LevelIndex = i + 1;
        entry.unlocked = i == 0;
        entry.levelSettings = LevelLook();
        entry.LevelObject = AddLevelButton(scene, list, entry.LevelIndex, at);
        entry.Stats = AddLevelStars(scene, list, entry.LevelIndex, at);
        // The entry is copied into the list, so its fields must be filled in before this.
        logic->levelList.push_back(entry);
        // One scale factor turns the world position into a canvas position because the camera
        // looks at the origin; the number sits 120 canvas units below the button's centre.
        auto* number = kit::Label(canvas, "Level" + std::to_string(i + 1) + "Number", std::to_string(i + 1), 56,
                                  {200, 70}, at * pl::Canvas::kUnitsPerWorldUnit + pl::Vec2{0, -120});
        number->bold = true;
        number->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);
    }
}

}  // namespace pairlink

#include "scenes/LevelListScene.h"

#include <algorithm>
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
#include "scenes/ShapeKit.h"
#include "screens/LoadNewScene.h"
#include "storage/LevelSelectionLogic.h"

namespace pairlink {
namespace {

// Four columns of levels, 3.4 world units apart (2.4 on the narrower canvas of a phone held
// upright), rows 2.6 apart, below the title.
constexpr int kColumns = 4;
constexpr float kColumnStep = 3.4f, kUprightColumnStep = 2.4f, kRowStep = 2.6f, kTopRow = 2.5f;

pl::Vec2 Place(int i, int count, float columnStep) {
    const int rows = (count + kColumns - 1) / kColumns;
    const int row = i / kColumns, col = i % kColumns;
    const float top = kTopRow + (3 - rows) * kRowStep * 0.5f;
    return {(static_cast<float>(col) - (kColumns - 1) * 0.5f) * columnStep, top - static_cast<float>(row) * kRowStep};
}

pl::Vec2 NumberAt(pl::Vec2 level) { return level * pl::Canvas::kUnitsPerWorldUnit + pl::Vec2{0, -120}; }

// In either shape: the title across the top and home at the bottom left of the safe area,
// the levels' columns as close as the canvas's width asks.
void ArrangeList(pl::GameObject& canvas, const kit::Shape& shape, const pl::Ref<pl::GameObject>& list, int count) {
    const pl::Vec2 lo = shape.safeMin, hi = shape.safeMax;
    kit::Place(canvas, "HomeButton", {lo.x + 190, lo.y + 90});
    if (pl::GameObject* title = kit::Named(canvas, "Title")) {
        title->GetComponent<pl::Text>()->size.x = std::min(1400.f, hi.x - lo.x - 60);
        kit::Place(canvas, "Title", {0, shape.portrait() ? hi.y - 200 : 450.f});
    }
    pl::GameObject* board = list.get();
    if (!board) return;
    const float step = shape.portrait() ? kUprightColumnStep : kColumnStep;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Level" + std::to_string(i + 1);
        pl::GameObject* node = kit::Named(*board, name);
        if (!node) continue;
        const pl::Vec2 at = Place(i, count, step);
        const pl::Vec3 move = pl::Vec3(at) + pl::Vec3(-node->position().x, -node->position().y);
        node->SetPosition(node->position() + move);
        if (pl::GameObject* stars = kit::Named(*board, name + "Stars")) stars->SetPosition(stars->position() + move);
        kit::Place(canvas, name + "Number", NumberAt(at));
    }
}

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
    const pl::Ref<pl::GameObject> listRef(list);
    auto* jump = scene.CreateObject("LoadNewScene")->AddComponent<LoadNewScene>();
    kit::TextButton(canvas, "HomeButton", "Home", {300, 120}, {-770, -450}, kit::Call(jump, &LoadNewScene::Tolevelselect));

    LevelLoad load = LevelFile::LoadAll();
    const ModeLevels* m = load.ok() ? LevelsOfMode(load.levels, GlobalValue::gameMode) : nullptr;
    if (!m) {
        for (auto& e : load.errors) pl::Log::Error(e);
        kit::Label(canvas, "Title", "No levels to show", 80, {1400, 120}, {0, 440})->bold = true;
        kit::Arrange(canvas, [listRef](pl::GameObject& ui, const kit::Shape& shape) { ArrangeList(ui, shape, listRef, 0); });
        return;
    }
    auto* title = kit::Label(canvas, "Title", m->GameModeName, 88, {1400, 120}, {0, 450});
    title->bold = true;
    title->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);

    auto* logic = scene.CreateObject("LevelSelection")->AddComponent<LevelSelectionLogic>();
    logic->targetScene = "play";
    logic->mode = m->mode;
    logic->modeName = m->GameModeName;
    const int count = static_cast<int>(m->Levels.size());
    for (int i = 0; i < count; ++i) {
        const pl::Vec2 at = Place(i, count, kColumnStep);
        LevelList entry;
        entry.LevelIndex = i + 1;
        entry.unlocked = i == 0;
        entry.levelSettings = LevelLook();
        entry.LevelObject = AddLevelButton(scene, list, entry.LevelIndex, at);
        entry.Stats = AddLevelStars(scene, list, entry.LevelIndex, at);
        logic->levelList.push_back(entry);
        auto* number = kit::Label(canvas, "Level" + std::to_string(i + 1) + "Number", std::to_string(i + 1), 56,
                                  {200, 70}, NumberAt(at));
        number->bold = true;
        number->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);
    }
    kit::Arrange(canvas, [listRef, count](pl::GameObject& ui, const kit::Shape& shape) {
        ArrangeList(ui, shape, listRef, count);
    });
}

}  // namespace pairlink

#include "scenes/LevelMapScene.h"

#include <array>
#include <string>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/PanelsKit.h"
#include "scenes/ShapeKit.h"
#include "screens/LoadNewScene.h"
#include "screens/LoadingText.h"
#include "storage/LevelSelectionLogic.h"
#include "storage/StarsRow.h"

namespace pairlink {
namespace {

// The map: 30 × 20 world units around the origin, wider and taller than the 19.2 × 10.8 view.
constexpr pl::Vec2 kMapMin{-15, -10}, kMapMax{15, 10};
// The path winds up the map in three rows, from the bottom-left; the first view shows the
// first two rows clear of the title.
constexpr std::array<pl::Vec2, kMapLevelCount> kNodes{{
    {-11, -6.5f}, {-5.5f, -7.5f}, {0, -6}, {5.5f, -7}, {11, -5.5f}, {9.5f, -2.4f},
    {4, -2.2f},   {-1.5f, -2.6f}, {-7, -2.3f}, {-11.5f, 3.5f}, {-6, 5.5f}, {0.5f, 5},
}};
constexpr float kNodeSize = 1.5f;
constexpr float kStarSize = 0.55f;
// The designed stars picture of a level without a result: three unlit stars.
const pl::Sprite kNoStars{"stars/0"};
// The camera starts over the first levels: the lower-left corner of its room on the map.
// Held upright the view is narrower and taller than the map, so it starts at the map's left
// edge, where the first level is.
constexpr pl::Vec3 kCameraStart{-5.4f, -4.6f, -10};
constexpr pl::Vec3 kUprightCameraStart{-9.6f, 0, -10};
// The view is 1920 pixels wide for 19.2 world units: at 30 frames a second this makes one
// pixel of finger movement one pixel of map movement.
constexpr float kDragSpeed = 0.3f;

// World drawing orders: background, path, level buttons, stars; labels above them.
enum Order { kBackgroundOrder = 0, kPathOrder = 1, kNodeOrder = 2, kStarsOrder = 3, kLabelsOrder = 5, kUiOrder = 20 };

LevelSettings Look() {
    return {.LevelUnlocked = "ui/map_node", .LevelLocked = "ui/lock_level",
            .OneStar = "stars/1", .TwoStars = "stars/2", .ThreeStars = "stars/3"};
}

pl::SpriteRenderer* Sprite(pl::Scene& scene, const std::string& name, pl::GameObject* parent, const pl::Sprite& sprite,
                           pl::Vec2 size, pl::Vec2 pos, int order) {
    auto* obj = scene.CreateObject(name, parent);
    obj->SetLocalPosition(pos);
    auto* r = obj->AddComponent<pl::SpriteRenderer>();
    r->sprite = sprite;
    r->size = size;
    r->sortingOrder = order;
    return r;
}

// A canvas under a scene object (the map, the camera), so that it moves with it. Made in
// place: a top-level object moved under another while the scene is built would never wake.
pl::GameObject* WorldCanvas(pl::Scene& scene, const std::string& name, pl::GameObject* parent, int order) {
    auto* obj = scene.CreateObject(name, parent);
    obj->AddComponent<pl::Canvas>()->sortingOrder = order;
    const float s = 1 / pl::Canvas::kUnitsPerWorldUnit;
    obj->SetLocalScale({s, s, 1});
    return obj;
}

CameraControls* AddCamera(pl::Scene& scene, const LevelMapOptions& options) {
    auto* obj = scene.CreateObject("Main Camera");
    obj->SetPosition(pl::Screen::portrait() ? kUprightCameraStart : kCameraStart);
    obj->AddComponent<pl::Camera>();
    auto* controls = obj->AddComponent<CameraControls>();
    controls->dragSpeed = kDragSpeed;
    controls->sizeX = kMapMin;
    controls->sizeY = kMapMax;
    controls->bounds.SetMinMax(kMapMin, kMapMax);
    controls->cameraPosition = options.cameraPosition;
    return controls;
}

// The stars over a level: the Stats picture the map sets, drawn as three single stars.
pl::SpriteRenderer* AddStars(pl::Scene& scene, pl::GameObject* map, int level, pl::Vec2 at) {
    auto* stats = Sprite(scene, "Level" + std::to_string(level) + "Stars", map, kNoStars, {3 * kStarSize, kStarSize},
                         at + pl::Vec2{0, kNodeSize * 0.5f + kStarSize * 0.55f}, kStarsOrder);
    stats->SetEnabled(false);  // names the row; the stars below draw it
    auto* row = stats->gameObject()->AddComponent<StarsRow>();
    row->picture = stats;
    row->settings = Look();
    pl::GameObject* holder = stats->gameObject();
    for (int i = 0; i < 3; ++i) {
        float rise = i == 1 ? 0.12f : 0;  // the middle star sits a little higher
        row->stars.emplace_back(Sprite(scene, holder->name + std::to_string(i + 1), holder, row->unlit,
                                       {kStarSize, kStarSize}, {(i - 1) * kStarSize, rise}, kStarsOrder));
    }
    return stats;
}

// The level numbers under the buttons, in a canvas of their own so they draw over the path.
void AddNumbers(pl::Scene& scene, pl::GameObject* map) {
    auto* labels = WorldCanvas(scene, "MapLabels", map, kLabelsOrder);
    for (int i = 0; i < kMapLevelCount; ++i) {
        const int level = kMapFirstLevel + i;
        const pl::Vec2 at = kNodes[static_cast<size_t>(i)] * pl::Canvas::kUnitsPerWorldUnit;
        auto* t = kit::Label(labels, "Level" + std::to_string(level) + "Number", std::to_string(level), 56, {200, 70},
                             at + pl::Vec2{0, -(kNodeSize * 50 + 40)});
        t->bold = true;
        t->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);
        t->raycastTarget = false;  // the map takes these taps
    }
}

// Title, home button and loading text ride on the camera, so they stay on screen while the
// map moves.
void AddInterface(pl::Scene& scene, pl::GameObject* camera, LevelSelectionLogic* logic) {
    auto* canvas = WorldCanvas(scene, "MapCanvas", camera, kUiOrder);
    kit::Picture(canvas, "TitlePlate", "ui/panel", {760, 150}, {0, 452}, pl::Color::rgb(0xFFFFFF, 0.85f), true);
    auto* title = kit::Label(canvas, "Title", "Select Level", 96, {1000, 130}, {0, 450});
    title->bold = true;
    title->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);
    title->raycastTarget = false;
    auto* jump = scene.CreateObject("LoadNewScene")->AddComponent<LoadNewScene>();
    kit::TextButton(canvas, "HomeButton", "Home", {300, 120}, {-770, -450},
                    kit::Call(jump, &LoadNewScene::Tolevelselect));
    // Empty until a level is chosen; then "Loading..." pulses while the level loads.
    auto* loading = kit::Label(canvas, "LoadingText", "", 72, {700, 110}, {600, -450});
    loading->bold = true;
    loading->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);
    loading->raycastTarget = false;
    auto* watcher = loading->gameObject()->AddComponent<LoadingText>();
    watcher->loadingText = loading;
    watcher->Level = logic;
    // Title at the top, home bottom-left and the loading text bottom-right of the safe area,
    // in either shape.
    kit::Arrange(canvas, [](pl::GameObject& ui, const kit::Shape& shape) {
        const pl::Vec2 lo = shape.safeMin, hi = shape.safeMax;
        kit::Place(ui, "TitlePlate", {0, hi.y - 88});
        kit::Place(ui, "Title", {0, hi.y - 90});
        kit::Place(ui, "HomeButton", {lo.x + 190, lo.y + 90});
        kit::Place(ui, "LoadingText", {hi.x - 360, lo.y + 90});
    });
}

}  // namespace

void BuildLevelMapScene(pl::Scene& scene, LevelMapOptions options) {
    // The camera first: it tags itself as the main camera before the map looks for it.
    CameraControls* controls = AddCamera(scene, options);

    auto* map = scene.CreateObject("Map");
    // The backdrop reaches past the map's top and bottom, which a phone held upright shows.
    const pl::Vec2 backdrop{kMapMax.x - kMapMin.x, 1.6f * (kMapMax.y - kMapMin.y)};
    Sprite(scene, "MapBackground", map, "ui/bg", backdrop, (kMapMin + kMapMax) * 0.5f, kBackgroundOrder);
    auto* path = scene.CreateObject("MapPath", map)->AddComponent<pl::LineRenderer>();
    for (pl::Vec2 p : kNodes) path->positions.emplace_back(p);
    path->startWidth = path->endWidth = 0.28f;
    path->startColor = path->endColor = pl::Color::rgb(0xFFF4E0, 0.85f);
    path->sortingOrder = kPathOrder;

    auto* logic = scene.CreateObject("LevelSelection")->AddComponent<LevelSelectionLogic>();
    for (int i = 0; i < kMapLevelCount; ++i) {
        const int level = kMapFirstLevel + i;
        const pl::Vec2 at = kNodes[static_cast<size_t>(i)];
        LevelList entry;
        entry.LevelIndex = level;
        entry.unlocked = i == 0;
        entry.levelSettings = Look();
        entry.LevelObject = Sprite(scene, "Level" + std::to_string(level), map, entry.levelSettings.LevelLocked,
                                   {kNodeSize, kNodeSize}, at, kNodeOrder);
        entry.Stats = AddStars(scene, map, level, at);
        logic->levelList.push_back(entry);
    }
    AddNumbers(scene, map);
    AddInterface(scene, controls->gameObject(), logic);
}

LevelSettings LevelLook() { return Look(); }

pl::SpriteRenderer* AddLevelButton(pl::Scene& scene, pl::GameObject* parent, int level, pl::Vec2 at) {
    return Sprite(scene, "Level" + std::to_string(level), parent, Look().LevelLocked, {kNodeSize, kNodeSize}, at,
                  kNodeOrder);
}

pl::SpriteRenderer* AddLevelStars(pl::Scene& scene, pl::GameObject* parent, int level, pl::Vec2 at) {
    return AddStars(scene, parent, level, at);
}

}  // namespace pairlink

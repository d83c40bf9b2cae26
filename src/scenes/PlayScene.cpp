/*
 * Assembles the play scene in code: camera, board canvas, game controller, sound and, if asked
 * for, a bare menu controller and one board. BuildPlayScene runs once per scene and returns the
 * objects that other builders attach to, while AddLevelBoard can also be called separately for
 * each board under a parent of the caller's choice. A board gets its rules copied from a
 * LevelBoard and its size from the cell grid, scaled to fit a fixed area.
 */
#include "scenes/PlayScene.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "board/HandleGameplay.h"
#include "game/FloatingText.h"
#include "game/GameManager.h"
#include "game/LevelKeeper.h"
#include "platform/anim/Animator.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
#include "scenes/SoundSetup.h"
#include "scenes/TileTemplate.h"
#include "screens/AutoDestroy.h"
#include "screens/BoardView.h"
#include "screens/MenuManager.h"

namespace pairlink {
namespace {

// The part of the canvas a board may fill; the HUD keeps to the edges around it.
constexpr float kBoardAreaWidth = 1560;
// Both limits are in canvas units; at the canvas scale of 0.01 the area measures 15.6 by 7.8 world
// units.
constexpr float kBoardAreaHeight = 780;
// Gap between cells, as a share of the cell edge (equal along both axes).
constexpr float kSpacingShare = 0.06f;

// Any name other than "shapes" counts as a set of 48, with no check that the set exists.
int PictureCount(const std::string& set) { return set == "shapes" ? 40 : 48; }

}  // namespace

std::vector<pl::Sprite> PictureSet(const std::string& name) {
    std::vector<pl::Sprite> out;
    const int n = PictureCount(name);
    // The position in the list equals the number in the sprite name, and ApplyDrawing relies on
    // this when it picks a sprite by picture id.
    for (int k = 0; k < n; ++k) out.emplace_back(name + "/" + std::to_string(k));
    return out;
}

pl::Template MakeFloatingTextTemplate() {
    return pl::Template("FloatingText", [](pl::GameObject& root) {
        auto* text = root.AddComponent<pl::Text>();
        text->size = {220, 70};
        text->fontSize = 54;
        text->bold = true;
        text->outlineColor = pl::Color::rgb(0x5B3A22, 0.8f);
        root.AddComponent<FloatingText>()->floatingText = text;
        auto* anim = root.AddComponent<pl::Animator>();
        pl::AnimClip rise;
        rise.name = "rise";
        rise.length = 0.9f;
        // The text pops from 0.6 to 1.15 of its size, settles at 1 by 0.3 seconds, stays opaque
        // until 0.5 and has faded out at 0.9.
        rise.scale = {{{0, 0.6f}, {0.15f, 1.15f}, {0.3f, 1}}};
        rise.alpha = {{{0, 1}, {0.5f, 1}, {0.9f, 0}}};
        anim->AddTrigger("rise", rise);
        anim->SetTrigger("rise");
        // Must not be shorter than the 0.9 second clip, or the text would vanish in the middle of
        // its fade.
        root.AddComponent<AutoDestroy>()->destroyAfterTime = 1;
    });
}

HandleGameplay* AddLevelBoard(pl::GameObject* parent, const LevelBoard& level, const std::string& name, bool active,
                              const pl::Template& lineEffect) {
    pl::GameObject* obj = parent->scene()->CreateObject(name, parent);
    // Set before any component is added, so the parts of a waiting board join an object that is
    // already inactive.
    obj->SetActive(active);
    const HandleGameplay::Size size = level.Size();

    auto* grid = obj->AddComponent<pl::GridLayoutGroup>();
    const float gap = size.edge * kSpacingShare;
    grid->spacing = {gap, gap};
    // Scale the board to fill its area; the cells stay square and the pitch equal both ways.
    const float w = static_cast<float>(size.columns) * (size.edge + gap) - gap;
    // A row of n cells has n - 1 gaps, hence the one taken off. With an edge of 100 and a gap of
    // 6, ten columns and six rows measure 1054 by 630.
    const float h = static_cast<float>(size.rows) * (size.edge + gap) - gap;
    // The smaller ratio wins so that neither side overflows: 1054 by 630 allows 1.48 across but
    // 1.24 down, so 1.24 is used. A board without columns or rows has no positive size and keeps
    // scale 1.
    const float scale = (w > 0 && h > 0) ? std::min(kBoardAreaWidth / w, kBoardAreaHeight / h) : 1.f;
    obj->SetLocalScale({scale, scale, 1});

    auto* board = obj->AddComponent<HandleGameplay>();
    // The settings are copied field by field, so a new LevelBoard field has no effect on the board
    // until it is copied here too.
    board->Mode = level.Mode;
    board->_ArcadeGravityDirection = level._ArcadeGravityDirection;
    board->ArcadeExplosionItems = level.ArcadeExplosionItems;
    board->ArcadeExplosionItemsLockedCouple = level.ArcadeExplosionItemsLockedCouple;
    board->matrixSize = level.matrixSize;
    board->maxTypeOfItems = level.maxTypeOfItems;
    board->timer = level.timer;
    board->sizeOfItem = level.sizeOfItem;
    board->isAutoSearch = level.isAutoSearch;
    board->timeb4Search = level.timeb4Search;
    board->showUpDelay = level.showUpDelay;
    board->rowItems = level.rowItems;
    board->columnItem = level.columnItem;
    board->itemSprites = PictureSet(level.itemSprites.empty() ? "animals" : level.itemSprites);
    // Tiles and empty cells are made at the unscaled edge, the same one the gap is based on; the
    // scale of the board object enlarges them together.
    board->kuvoObj = MakeTileTemplate(size.edge);
    board->emptySprite = MakeEmptyCellTemplate(size.edge);
    board->LineEffect = lineEffect;
    return board;
}

PlayScene BuildPlayScene(pl::Scene& scene, const PlaySceneOptions& options) {
    PlayScene out;
    auto* camera = scene.CreateObject("Main Camera");
    camera->AddComponent<pl::Camera>();
    // Held upright, the board is shown turned and as large as the HUD leaves room for.
    camera->AddComponent<BoardView>();

    out.canvas = scene.CreateObject("Canvas");
    out.canvas->AddComponent<pl::Canvas>();
    out.canvas->SetLocalScale({0.01f, 0.01f, 1});

    out.game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    out.game->gameObject()->AddComponent<LevelKeeper>();
    out.game->FloatingText = MakeFloatingTextTemplate();
    AddSoundManager(scene);
    // BuildPlayScreens creates a MenuManager of its own, so a scene that uses it should turn this
    // option off to avoid having two.
    if (options.bareMenuManager) scene.CreateObject("MenuManager")->AddComponent<MenuManager>();

    // Without a board in the options, out.board stays null and callers must check it.
    if (options.board) out.board = AddLevelBoard(out.canvas, *options.board, "Board", true, options.lineEffect);
    return out;
}

}  // namespace pairlink

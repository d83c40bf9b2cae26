#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "board/SavedTile.h"
#include "board/model/BoardState.h"
#include "board/GameMode.h"
#include "board/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace pl {
class GameObject;
class GridLayoutGroup;
}  // namespace pl

namespace pairlink {

class BoardGeometry;
class KuvoItem;

// The board of one level: creates its cells, deals and shuffles the pictures, shows the
// tiles, and runs the board's services (removal, hints, dead-board check, reshuffle,
// gravity, explosions). The active board publishes itself as Instance.
class HandleGameplay : public pl::Component, public IListener {
public:
    enum class MatrixSize : int32_t { Custom = 0, Large = 1, Medium = 2, Small = 3 };
    enum class ArcadeGravityDirection : int32_t { Up = 0, Down = 1, Right = 2, Left = 3, None = 4 };

    // One entry of the deal.
    struct Item {
        int32_t ID = 0;
        pl::Sprite sprite;
        bool isLocked = false;
        bool isExplosion = false;
    };

    // Designer-set values first, then the board's working state.
    KuvoGame::GameMode Mode = KuvoGame::GameMode::ClassicEasy;
    ArcadeGravityDirection _ArcadeGravityDirection = ArcadeGravityDirection::Up;
    int32_t ArcadeExplosionItems = 2;
    int32_t ArcadeExplosionItemsLockedCouple = 1;
    MatrixSize matrixSize = MatrixSize::Custom;
    int32_t maxTypeOfItems = 30;
    pl::Template kuvoObj;
    float timer = 300;
    float sizeOfItem = 35;
    bool isAutoSearch = true;
    float timeb4Search = 10;
    bool isAllowSearch = false;
    float timeSearchCounting = 0;
    int32_t rowItems = 7;
    int32_t columnItem = 12;
    pl::Vec2 minPoint;
    pl::Vec2 maxPoint;
    static inline pl::Ref<HandleGameplay> Instance;
    pl::Ref<pl::GridLayoutGroup> gridLayout;
    pl::Ref<KuvoItem> startItem;
    pl::Template emptySprite;
    pl::Ref<pl::GameObject> emptyHolder;
    std::vector<pl::Sprite> itemSprites;
    std::vector<pl::Ref<KuvoItem>> kuvoItems;  // the tiles still on the board, in board order
    std::vector<Item> listHalf;
    std::vector<Item> listFull;
    float showUpDelay = 0.1f;
    float timeShowUp = 0;
    int32_t i = 0;
    bool allowShowup = false;
    std::vector<pl::Vec2> Points;  // the last link's path, second tapped tile first
    int32_t numberLine = 0;
    pl::Ref<pl::GameObject> EffectContainer;
    pl::Template LineEffect;
    float distance2items = 0;  // the cell pitch, world units
    pl::Ref<KuvoItem> hint1;
    pl::Ref<KuvoItem> hint2;

    // The board's rules: the model holds every tile in board order (a tile's tileIndex), and
    // the scene shows, animates and sounds what it answers.
    BoardState model;
    std::vector<pl::Ref<KuvoItem>> modelTiles;  // the tile object of each model tile
    std::vector<pl::Sprite> pictureSprites;     // the image of each model picture

    // A reshuffle gives up after this many deals without a linkable pair.
    static constexpr int kMaxSwapAttempts = 100;
    int swapAttempts = 0;  // deals made by the last reshuffle

    // Columns, rows and cell edge of a size preset (Custom: the given board fields).
    struct Size {
        int32_t columns;
        int32_t rows;
        float edge;
    };
    static Size SizeOf(MatrixSize preset, int32_t columnItem, int32_t rowItems, float sizeOfItem);
    Size size() const { return SizeOf(matrixSize, columnItem, rowItems, sizeOfItem); }

    // Engine steps.
    void Awake() override;
    void Start() override;
    void Update() override;

    // Deal and start-up.
    pl::Task disable();
    void RandomItem();
    void RandomPosition();
    void SpawnEmptyObject();

    // Removal, hints, dead board, reshuffle.
    void RemoveKuvo(KuvoItem* item);
    void CheckHint();
    void Swap();
    pl::Task CheckAvailableItemCo();
    void CheckAvailableItems();
    // The dead-board check's verdict: whether any tile's pair test succeeds now.
    bool AnyLinkable();
    // Whether some two tiles on the board show the same picture.
    bool SharesAnyPicture() const;

    // Gravity.
    void ArcadeMode();
    void Gravity(pl::Vec2 direction);

    // Explosions.
    void CheckExplosion(int32_t id, pl::Vec3 pos);
    pl::Task ExplosionCo(pl::Ref<KuvoItem> item);

    // Where the board's cells lie in the world, from the board's own layout.
    BoardGeometry geometry() const;
    // The world position of a model cell (ring cells included).
    pl::Vec2 CellWorld(Cell cell) const;
    // The model picture that stands for the image (new images are given the next number).
    int32_t PictureOf(const pl::Sprite& sprite);
    // The tile object of a model tile, or nullptr.
    KuvoItem* TileOf(int index) const;

    // Whether the tile is still on the board list.
    bool OnBoard(const KuvoItem* item) const;

    // A board that can be won (HandleGameplaySolver.cpp): the level's pull as the solver
    // takes it, a deal's mix and a reshuffle proved winnable within the solver's budget,
    // and a hint on a pair that keeps the board winnable (false: the hint search's own pair).
    std::optional<Direction> Pull() const;
    std::vector<TileContent> MixWinnable(const std::vector<TileContent>& full, bool& unpaired);
    int ReshuffleWinnable();
    bool MarkWinnableHint();

    // A level continued from the store (HandleGameplayResume.cpp): its tiles in board order,
    // laid out at the start instead of a deal; the tiles that had left go once the layout
    // has frozen.
    std::vector<SavedTile> resumeTiles;
    bool resumed = false;  // the board shows a kept level
    bool Resume();
    void FinishResume();

    void IPlay() override;
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

private:
    void ClearLoneTiles();
    // Shows the model's content on every tile still on the board.
    void ShowModelContent();
    // Writes the names of the tiles a pair test visits, up to the first that has a partner.
    void LogPairTests();
};

}  // namespace pairlink

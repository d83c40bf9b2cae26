/*
 * Builds one level's board, deals its pictures, reveals the tiles and starts the hint and
 * dead-board checks. Awake creates the tiles and the model; Start deals only when no kept level is
 * resumed, with RandomItem filling listFull and RandomPosition mixing it onto the tiles. Update
 * then reveals them from both ends inwards, while a coroutine freezes the layout after one second.
 * The model and modelTiles share one index, stored on each tile as tileIndex, and pictures are
 * numbers into pictureSprites.
 */
#include "board/HandleGameplay.h"

#include <algorithm>
#include <string>

#include "board/BoardEvents.h"
#include "board/BoardGeometry.h"
#include "board/KuvoItem.h"
#include "board/MatrixDefault.h"
#include "board/model/Deal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/GridLayoutGroup.h"

namespace pairlink {

HandleGameplay::Size HandleGameplay::SizeOf(MatrixSize preset, int32_t columnItem, int32_t rowItems, float sizeOfItem) {
    switch (preset) {
        case MatrixSize::Large: return {MatrixDefault::LargeColumn, MatrixDefault::LargeRow, MatrixDefault::LargeSize};
        case MatrixSize::Medium: return {MatrixDefault::MediumColumn, MatrixDefault::MediumRow, MatrixDefault::MediumSize};
        case MatrixSize::Small: return {MatrixDefault::SmallColumn, MatrixDefault::SmallRow, MatrixDefault::SmallSize};
        case MatrixSize::Custom: break;
    }
    // Columns come before rows here: the default fields give 12 columns, 7 rows and an edge of 35.
    return {columnItem, rowItems, sizeOfItem};
}

void HandleGameplay::Awake() {
    Instance = this;
    // The board's pictures in the order of its sprites, so a deal's picture is its sprite's place.
    pictureSprites = itemSprites;
    gridLayout = GetComponent<pl::GridLayoutGroup>();

    pl::Scene* scene = gameObject()->scene();
    pl::GameObject* holder = scene->CreateObject("emptyHolder", gameObject());
    holder->SetLocalScale(pl::Vec3::one());
    emptyHolder = holder;

    const Size s = size();
    if (pl::GridLayoutGroup* grid = gridLayout.get()) {
        grid->cellSize = {s.edge, s.edge};
        grid->constraintCount = s.columns;
    }
    // Negative sizes count as 0, so two of them cannot multiply into a positive count. The default
    // board makes 7 * 12 = 84 tiles, or none without a tile template.
    const int32_t cells = std::max(0, s.rows) * std::max(0, s.columns);
    for (int32_t n = 0; n < cells && kuvoObj; ++n) {
        pl::GameObject* tile = kuvoObj.Instantiate(gameObject());
        tile->SetLocalScale(pl::Vec3::one());
    }

    Points.clear();
    listHalf.clear();
    listFull.clear();
    kuvoItems.clear();
    // Collects every tile under the board, including those that were there before the loop above.
    // This order is the board order that the deal, the reveal and the model rely on.
    for (KuvoItem* k : gameObject()->GetComponentsInChildren<KuvoItem>()) kuvoItems.emplace_back(k);
    // The model's tiles in board order: the grid fills rows left to right from the top.
    model = BoardState(s.rows, s.columns);
    modelTiles.clear();
    for (auto& ref : kuvoItems) {
        KuvoItem* k = ref.get();
        const int n = model.tileCount();
        // Tiles beyond the grid's cells stay out of the model. With 12 columns, tile 15 goes to
        // row 1, column 3.
        if (!k || n >= model.rows() * model.columns()) continue;
        k->tileIndex = model.AddTile({n / model.columns(), n % model.columns()}, {k->ID, PictureOf(k->spriteX), false, false});
        // Added in step with AddTile, so that a model index finds its tile object through TileOf.
        modelTiles.push_back(ref);
    }

    EffectContainer = scene->CreateObject("EffectContainer");
}

void HandleGameplay::Start() {
    // Started before the early return, because a resumed board needs its layout frozen too.
    StartCoroutine(disable());
    if (resumed || Resume()) return;
    RandomItem();
    RandomPosition();
}

void HandleGameplay::Update() {
    IBoardEvents* events = IBoardEvents::Current();
    if (events && events->BoardInPlay()) {
        ArcadeMode();
        if (isAllowSearch) {
            timeSearchCounting += pl::Time::deltaTime();
            if (timeSearchCounting >= timeb4Search) {
                CheckHint();
                // One hint per permission. The counter keeps its value, so raising the flag again
                // without zeroing it brings the next hint at once.
                isAllowSearch = false;
            }
        }
    }

    // The reveal runs outside the in-play test above, so it does not wait for play to begin.
    timeShowUp += pl::Time::deltaTime();
    if (allowShowup && timeShowUp >= showUpDelay) {
        timeShowUp = 0;
        const int32_t count = static_cast<int32_t>(kuvoItems.size());
        if (i < count) {
            if (KuvoItem* k = kuvoItems[static_cast<size_t>(i)].get()) k->ShowUp();
            if (KuvoItem* k = kuvoItems[static_cast<size_t>(count - 1 - i)].get()) k->ShowUp();
        }
        ++i;
        // Two tiles per step: 84 tiles take 42 steps, and 7 tiles take three steps plus the middle
        // one. An empty board finishes on its first step and still reports that it has shown up.
        if (i >= count / 2) {
            allowShowup = false;
            // An odd board has a middle tile that neither end reaches.
            if (count % 2 == 1)
                if (KuvoItem* k = kuvoItems[static_cast<size_t>(count / 2)].get()) k->ShowUp();
            if (IBoardEvents* e = IBoardEvents::Current()) e->BoardShownUp();
        }
    }
}

namespace {
Dice SharedDice() {
    return [](int bound) { return pl::Random::Range(bound); };
}
}  // namespace

void HandleGameplay::RandomItem() {
    const bool explosion = Mode == KuvoGame::GameMode::Explosion;
    DealRules rules;
    rules.tiles = static_cast<int>(kuvoItems.size());
    rules.pictures = static_cast<int>(itemSprites.size());
    rules.maxTypeOfItems = maxTypeOfItems;
    rules.explosionMode = explosion;
    // Time Challenge deals explosion marks as well, but without the explosion mode's own rules.
    rules.explosionMarks = explosion || Mode == KuvoGame::GameMode::TimeChallenge;
    rules.explosionItems = ArcadeExplosionItems;
    rules.lockedCouples = ArcadeExplosionItemsLockedCouple;
    const PairDeal deal = DealPairs(rules, SharedDice());
    // A shortfall is only logged; the deal goes on with the pictures that fit.
    if (deal.picturesDealt < deal.picturesWanted)
        pl::Log::Error(gameObject()->name + ": " + std::to_string(deal.picturesWanted) + " pictures do not fit " +
                       std::to_string(kuvoItems.size()) + " tiles; dealing " + std::to_string(deal.picturesDealt));
    pl::Log::Info(KuvoGame::ToString(Mode));
    auto items = [&](const std::vector<TileContent>& list) {
        std::vector<Item> out;
        for (const TileContent& t : list)
            out.push_back({t.id, itemSprites[static_cast<size_t>(t.picture)], t.locked, t.explosion});
        return out;
    };
    listHalf = items(deal.half);
    listFull = items(deal.full);
    if (explosion && ArcadeExplosionItemsLockedCouple >= 1 && !listFull.empty())
        pl::Log::Info("XXXX" + std::to_string(listFull.size()));
}

void HandleGameplay::RandomPosition() {
    std::vector<TileContent> full;
    // Turns each sprite back into its picture number. PictureOf returns the first equal sprite, so
    // an image listed twice counts as one picture from here on.
    for (const Item& it : listFull) full.push_back({it.ID, PictureOf(it.sprite), it.isLocked, it.isExplosion});
    // The deal is used up here, so another call needs a new RandomItem first.
    listFull.clear();
    bool unpaired = false;
    const std::vector<TileContent> mixed = MixWinnable(full, unpaired);
    pl::Log::Info("mixedListKuvo size: " + std::to_string(full.size()) + "kuvoItem size: " +
                  std::to_string(kuvoItems.size()));
    // A board with an odd number of cells has one tile more than the pairs: it repeats a dealt
    // picture, which leaves that picture on an odd number of tiles.
    if (unpaired)
        pl::Log::Error(gameObject()->name + ": " + std::to_string(kuvoItems.size()) +
                       " tiles cannot all be dealt in pairs");
    // The shorter list sets the limit, so neither is read past its end.
    const size_t tiles = std::min(kuvoItems.size(), mixed.size());
    for (size_t index = 0; index < tiles; ++index)
        if (KuvoItem* k = kuvoItems[index].get()) {
            const TileContent& t = mixed[index];
            k->Init(pictureSprites[static_cast<size_t>(t.picture)], t.id, t.locked, t.explosion);
        }
    // Lets Update begin the reveal, now that the tiles have their content.
    allowShowup = true;
}

// Finishes the start-up once the layout has had a second to place the tiles. With the grid
// switched off, tiles that leave later no longer make the others move up. The empty cells are
// spawned before FinishResume, while the tiles it takes away still mark their places. The link
// check comes last, so that it judges the board as it will be played, and a board without a
// linkable pair is reshuffled.
pl::Task HandleGameplay::disable() {
    co_await pl::WaitSeconds(1);
    // The pitch is the board's own, whichever tiles have left by now.
    distance2items = geometry().pitch();
    if (pl::GridLayoutGroup* grid = gridLayout.get()) grid->SetEnabled(false);
    SpawnEmptyObject();
    FinishResume();
    LogPairTests();
    if (!AnyLinkable()) Swap();
}

void HandleGameplay::SpawnEmptyObject() {
    if (!emptySprite) return;
    for (auto& ref : kuvoItems) {
        KuvoItem* k = ref.get();
        if (!k) continue;
        pl::GameObject* cell = emptySprite.Instantiate(emptyHolder.get(), k->gameObject()->position(), 0);
        cell->SetLocalScale(pl::Vec3::one());
    }
}

void HandleGameplay::IPlay() {
    if (IBoardEvents* e = IBoardEvents::Current()) e->SetLevelTimer(timer);
    // The board's corner cells, from its own layout, whichever tiles are left.
    minPoint = CellWorld({0, 0});
    // The last cell is the bottom right one. As y falls with each row, minPoint holds the smallest
    // x but the largest y, and maxPoint the reverse.
    maxPoint = CellWorld({model.rows() - 1, model.columns() - 1});
}

BoardGeometry HandleGameplay::geometry() const { return BoardGeometry(*this); }

pl::Vec2 HandleGameplay::CellWorld(Cell cell) const { return geometry().World(cell); }

int32_t HandleGameplay::PictureOf(const pl::Sprite& sprite) {
    for (size_t k = 0; k < pictureSprites.size(); ++k)
        if (pictureSprites[k] == sprite) return static_cast<int32_t>(k);
    // New images go at the end, so numbers already stored in the model keep their meaning.
    pictureSprites.push_back(sprite);
    return static_cast<int32_t>(pictureSprites.size() - 1);
}

KuvoItem* HandleGameplay::TileOf(int index) const {
    return index >= 0 && index < static_cast<int>(modelTiles.size()) ? modelTiles[static_cast<size_t>(index)].get() : nullptr;
}

// Compares addresses only and does not read the tile itself. It searches kuvoItems, the tiles
// still in place, and not modelTiles, which is indexed by model number.
bool HandleGameplay::OnBoard(const KuvoItem* item) const {
    return item && std::any_of(kuvoItems.begin(), kuvoItems.end(), [&](const pl::Ref<KuvoItem>& r) { return r.get() == item; });
}

}  // namespace pairlink

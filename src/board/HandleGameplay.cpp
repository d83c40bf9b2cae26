#include "board/HandleGameplay.h"

#include <algorithm>
#include <string>

#include "board/KuvoItem.h"
#include "board/MatrixDefault.h"
#include "game/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/GridLayoutGroup.h"
#include "screens/MenuManager.h"

namespace pairlink {

HandleGameplay::Size HandleGameplay::SizeOf(MatrixSize preset, int32_t columnItem, int32_t rowItems, float sizeOfItem) {
    switch (preset) {
        case MatrixSize::Large: return {MatrixDefault::LargeColumn, MatrixDefault::LargeRow, MatrixDefault::LargeSize};
        case MatrixSize::Medium: return {MatrixDefault::MediumColumn, MatrixDefault::MediumRow, MatrixDefault::MediumSize};
        case MatrixSize::Small: return {MatrixDefault::SmallColumn, MatrixDefault::SmallRow, MatrixDefault::SmallSize};
        case MatrixSize::Custom: break;
    }
    return {columnItem, rowItems, sizeOfItem};
}

void HandleGameplay::Awake() {
    Instance = this;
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
    const int32_t cells = std::max(0, s.rows) * std::max(0, s.columns);
    for (int32_t n = 0; n < cells && kuvoObj; ++n) {
        pl::GameObject* tile = kuvoObj.Instantiate(gameObject());
        tile->SetLocalScale(pl::Vec3::one());
    }

    Points.clear();
    listHalf.clear();
    listFull.clear();
    kuvoItems.clear();
    for (KuvoItem* k : gameObject()->GetComponentsInChildren<KuvoItem>()) kuvoItems.emplace_back(k);

    EffectContainer = scene->CreateObject("EffectContainer");
}

void HandleGameplay::Start() {
    StartCoroutine(disable());
    RandomItem();
    RandomPosition();
}

void HandleGameplay::Update() {
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->State == GameManager::GameState::Playing) {
        ArcadeMode();
        if (isAllowSearch) {
            timeSearchCounting += pl::Time::deltaTime();
            if (timeSearchCounting >= timeb4Search) {
                CheckHint();
                isAllowSearch = false;
            }
        }
    }

    timeShowUp += pl::Time::deltaTime();
    if (allowShowup && timeShowUp >= showUpDelay) {
        timeShowUp = 0;
        const int32_t count = static_cast<int32_t>(kuvoItems.size());
        if (i < count) {
            if (KuvoItem* k = kuvoItems[static_cast<size_t>(i)].get()) k->ShowUp();
            if (KuvoItem* k = kuvoItems[static_cast<size_t>(count - 1 - i)].get()) k->ShowUp();
        }
        ++i;
        if (i >= count / 2) {
            allowShowup = false;
            // An odd board has a middle tile that neither end reaches.
            if (count % 2 == 1)
                if (KuvoItem* k = kuvoItems[static_cast<size_t>(count / 2)].get()) k->ShowUp();
            if (MenuManager* menu = MenuManager::Instance.get()) menu->FinishInit();
        }
    }
}

void HandleGameplay::RandomItem() {
    listHalf.clear();
    listFull.clear();

    std::vector<pl::Sprite> pool = itemSprites;
    std::vector<pl::Sprite> chosen;
    const int32_t half = static_cast<int32_t>(kuvoItems.size()) / 2;
    const bool explosion = Mode == KuvoGame::GameMode::Explosion;
    const int32_t couples = explosion ? std::max(0, ArcadeExplosionItemsLockedCouple) : 0;
    int32_t n = std::min(maxTypeOfItems, static_cast<int32_t>(itemSprites.size()));
    // More pictures than pairs would give a deal larger than the board: keep it to the board.
    const int32_t fits = std::max(0, half - couples);
    if (n > fits) {
        pl::Log::Error(gameObject()->name + ": " + std::to_string(n) + " pictures do not fit " +
                       std::to_string(kuvoItems.size()) + " tiles; dealing " + std::to_string(fits));
        n = fits;
    }
    for (int32_t k = 0; k < n; ++k) {
        const int draw = pl::Random::Range(static_cast<int>(pool.size()));
        chosen.push_back(pool[static_cast<size_t>(draw)]);
        pool.erase(pool.begin() + draw);
    }
    for (size_t k = 0; k < chosen.size(); ++k)
        listHalf.push_back({static_cast<int32_t>(k), chosen[k], false, false});

    pl::Log::Info(KuvoGame::ToString(Mode));

    auto fillHalf = [&](int32_t extra) {
        for (; extra >= 1 && !chosen.empty(); --extra) {
            const int k = pl::Random::Range(static_cast<int>(chosen.size()));
            listHalf.push_back({k, chosen[static_cast<size_t>(k)], false, false});
        }
    };
    if (explosion) {
        fillHalf(half - static_cast<int32_t>(listHalf.size()) - ArcadeExplosionItemsLockedCouple);
        listFull.insert(listFull.end(), listHalf.begin(), listHalf.end());
        listFull.insert(listFull.end(), listHalf.begin(), listHalf.end());
        if (ArcadeExplosionItemsLockedCouple >= 1 && !listFull.empty()) {
            for (int32_t k = 0; k < 2 * ArcadeExplosionItemsLockedCouple; ++k) {
                Item copy = listFull[static_cast<size_t>(pl::Random::Range(static_cast<int>(listFull.size())))];
                copy.isLocked = true;
                copy.isExplosion = false;
                listFull.push_back(copy);
            }
            pl::Log::Info("XXXX" + std::to_string(listFull.size()));
        }
    } else {
        fillHalf(half - static_cast<int32_t>(listHalf.size()));
        listFull.insert(listFull.end(), listHalf.begin(), listHalf.end());
        listFull.insert(listFull.end(), listHalf.begin(), listHalf.end());
    }

    if ((explosion || Mode == KuvoGame::GameMode::TimeChallenge) && !listFull.empty()) {
        for (int32_t k = 0; k < ArcadeExplosionItems; ++k)
            listFull[static_cast<size_t>(pl::Random::Range(static_cast<int>(listFull.size())))].isExplosion = true;
    }
}

void HandleGameplay::RandomPosition() {
    std::vector<Item> mixed;
    const size_t m = listFull.size();
    for (size_t k = 0; k < m; ++k) {
        const int draw = pl::Random::Range(static_cast<int>(listFull.size()));
        mixed.push_back(listFull[static_cast<size_t>(draw)]);
        listFull.erase(listFull.begin() + draw);
    }
    pl::Log::Info("mixedListKuvo size: " + std::to_string(mixed.size()) + "kuvoItem size: " +
                  std::to_string(kuvoItems.size()));

    // A board with an odd number of cells has one tile more than the pairs: it repeats a dealt
    // picture, which leaves that picture on an odd number of tiles.
    if (mixed.size() < kuvoItems.size()) {
        pl::Log::Error(gameObject()->name + ": " + std::to_string(kuvoItems.size()) +
                       " tiles cannot all be dealt in pairs");
        const size_t dealt = mixed.size();
        while (dealt > 0 && mixed.size() < kuvoItems.size())
            mixed.push_back(mixed[static_cast<size_t>(pl::Random::Range(static_cast<int>(dealt)))]);
    }
    const size_t tiles = std::min(kuvoItems.size(), mixed.size());
    for (size_t index = 0; index < tiles; ++index)
        if (KuvoItem* k = kuvoItems[index].get())
            k->Init(mixed[index].sprite, mixed[index].ID, mixed[index].isLocked, mixed[index].isExplosion);
    allowShowup = true;
}

pl::Task HandleGameplay::disable() {
    co_await pl::WaitSeconds(1);
    if (kuvoItems.size() >= 2 && kuvoItems[0] && kuvoItems[1])
        distance2items = pl::Vec2::Distance(kuvoItems[0]->gameObject()->position().xy(),
                                            kuvoItems[1]->gameObject()->position().xy());
    if (pl::GridLayoutGroup* grid = gridLayout.get()) grid->SetEnabled(false);
    SpawnEmptyObject();
    for (auto& ref : kuvoItems) {
        KuvoItem* k = ref.get();
        if (!k || !k->enabled()) continue;
        pl::Log::Info(k->gameObject()->name);
        if (k->CheckHint(false)) co_return;
    }
    Swap();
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
    if (GameManager* gm = GameManager::Instance.get()) gm->Timer = timer;
    if (kuvoItems.empty()) return;
    if (KuvoItem* first = kuvoItems.front().get()) minPoint = first->gameObject()->position().xy();
    if (KuvoItem* last = kuvoItems.back().get()) maxPoint = last->gameObject()->position().xy();
}

bool HandleGameplay::OnBoard(const KuvoItem* item) const {
    return item && std::any_of(kuvoItems.begin(), kuvoItems.end(), [&](const pl::Ref<KuvoItem>& r) { return r.get() == item; });
}

}  // namespace pairlink

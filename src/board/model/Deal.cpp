#include "board/model/Deal.h"

#include <algorithm>

#include "board/model/LinkSearch.h"

namespace pairlink {
namespace {
// Draws the list's entries in a random order.
template <class T> std::vector<T> Mixed(std::vector<T> list, const Dice& dice) {
    std::vector<T> mixed;
    mixed.reserve(list.size());
    while (!list.empty()) {
        const int draw = dice(static_cast<int>(list.size()));
        mixed.push_back(list[static_cast<size_t>(draw)]);
        list.erase(list.begin() + draw);
    }
    return mixed;
}
}  // namespace

Deal DealBoard(const DealRules& rules, const Dice& dice) {
    Deal deal;
    std::vector<int32_t> pool;
    for (int k = 0; k < rules.pictures; ++k) pool.push_back(k);
    const int half = std::max(0, rules.tiles) / 2;
    const int couples = rules.explosionMode ? std::max(0, rules.lockedCouples) : 0;
    int n = std::min(rules.maxTypeOfItems, rules.pictures);
    deal.picturesWanted = n;
    // More pictures than pairs would give a deal larger than the board: keep it to the board.
    n = std::min(n, std::max(0, half - couples));
    deal.picturesDealt = std::max(0, n);

    std::vector<int32_t> chosen;
    for (int k = 0; k < n; ++k) {
        const int draw = dice(static_cast<int>(pool.size()));
        chosen.push_back(pool[static_cast<size_t>(draw)]);
        pool.erase(pool.begin() + draw);
    }
    std::vector<TileContent> listHalf;
    for (size_t k = 0; k < chosen.size(); ++k) listHalf.push_back({static_cast<int32_t>(k), chosen[k], false, false});
    auto fillHalf = [&](int extra) {
        for (; extra >= 1 && !chosen.empty(); --extra) {
            const int k = dice(static_cast<int>(chosen.size()));
            listHalf.push_back({k, chosen[static_cast<size_t>(k)], false, false});
        }
    };
    fillHalf(half - static_cast<int>(listHalf.size()) - (rules.explosionMode ? rules.lockedCouples : 0));
    std::vector<TileContent> listFull = listHalf;
    listFull.insert(listFull.end(), listHalf.begin(), listHalf.end());
    if (rules.explosionMode && rules.lockedCouples >= 1 && !listFull.empty()) {
        for (int k = 0; k < 2 * couples; ++k) {
            TileContent copy = listFull[static_cast<size_t>(dice(static_cast<int>(listFull.size())))];
            copy.locked = true;
            copy.explosion = false;
            listFull.push_back(copy);
        }
    }
    if (rules.explosionMarks && !listFull.empty())
        for (int k = 0; k < rules.explosionItems; ++k)
            listFull[static_cast<size_t>(dice(static_cast<int>(listFull.size())))].explosion = true;
    deal.pairsDealt = static_cast<int>(listFull.size());

    deal.tiles = Mixed(std::move(listFull), dice);
    // A board with an odd number of cells has one tile more than the pairs: it repeats a dealt
    // picture, which leaves that picture on an odd number of tiles.
    const size_t wanted = static_cast<size_t>(std::max(0, rules.tiles));
    if (deal.tiles.size() < wanted) {
        deal.unpaired = true;
        const size_t dealt = deal.tiles.size();
        while (dealt > 0 && deal.tiles.size() < wanted)
            deal.tiles.push_back(deal.tiles[static_cast<size_t>(dice(static_cast<int>(dealt)))]);
    }
    return deal;
}

int Reshuffle(BoardState& board, const Dice& dice, int maxAttempts) {
    // With no two tiles of one picture no mix can ever give a pair: don't try.
    if (!board.SharesAnyPicture()) return 0;
    int attempts = 0;
    bool linked = false;
    while (!linked && attempts < maxAttempts) {
        ++attempts;
        std::vector<TileContent> pool;
        std::vector<int> onBoard;
        for (int t = 0; t < board.tileCount(); ++t)
            if (board.tile(t).onBoard) {
                pool.push_back(board.tile(t).content);
                onBoard.push_back(t);
            }
        const std::vector<TileContent> mixed = Mixed(std::move(pool), dice);
        for (size_t k = 0; k < onBoard.size(); ++k) board.SetContent(onBoard[k], mixed[k]);
        linked = AnyLinkable(board);
    }
    return attempts;
}

}  // namespace pairlink

/*
 * Builds a fresh board's contents and remixes a board in play, drawing all randomness from the
 * caller's Dice. A deal picks pictures, fills half a board with them, doubles that half, adds
 * locked copies and marks, then mixes the list. A reshuffle swaps contents between the tiles still
 * on the board and asks the link search whether a pair can be joined. The order and number of
 * draws shape the result, so changing either changes what a seeded Dice deals.
 */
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
        // Drawn without putting back: the bound shrinks by one each time, down to 1 for the last
        // entry, and is never 0.
        const int draw = dice(static_cast<int>(list.size()));
        mixed.push_back(list[static_cast<size_t>(draw)]);
        list.erase(list.begin() + draw);
    }
    return mixed;
}
}  // namespace

PairDeal DealPairs(const DealRules& rules, const Dice& dice) {
    PairDeal deal;
    std::vector<int32_t> pool;
    for (int k = 0; k < rules.pictures; ++k) pool.push_back(k);
    const int half = std::max(0, rules.tiles) / 2;
    // Each couple takes one place of the half. With 112 tiles and one couple, half is 56 and at
    // most 55 pictures fit.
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
    // The id is the place in chosen, so ids run from 0 without gaps, while picture keeps the image
    // number.
    for (size_t k = 0; k < chosen.size(); ++k) deal.half.push_back({static_cast<int32_t>(k), chosen[k], false, false});
    // Places still to fill with repeats. With half 56, 30 pictures and one couple, 25 are left; a
    // picture repeated once ends up on four tiles after the doubling.
    int extra = half - static_cast<int>(deal.half.size()) - (rules.explosionMode ? rules.lockedCouples : 0);
    for (; extra >= 1 && !chosen.empty(); --extra) {
        const int k = dice(static_cast<int>(chosen.size()));
        deal.half.push_back({k, chosen[static_cast<size_t>(k)], false, false});
    }
    deal.full = deal.half;
    deal.full.insert(deal.full.end(), deal.half.begin(), deal.half.end());
    if (rules.explosionMode && rules.lockedCouples >= 1 && !deal.full.empty()) {
        // Each copy is its own draw, and the bound grows with the list, so an earlier locked copy
        // can be drawn again.
        for (int k = 0; k < 2 * couples; ++k) {
            TileContent copy = deal.full[static_cast<size_t>(dice(static_cast<int>(deal.full.size())))];
            copy.locked = true;
            copy.explosion = false;
            deal.full.push_back(copy);
        }
    }
    // Marks come last, so locked copies can get one too. Two draws may hit the same tile, which
    // makes explosionItems an upper limit.
    if (rules.explosionMarks && !deal.full.empty())
        for (int k = 0; k < rules.explosionItems; ++k)
            deal.full[static_cast<size_t>(dice(static_cast<int>(deal.full.size())))].explosion = true;
    return deal;
}

std::vector<TileContent> MixOverBoard(std::vector<TileContent> full, int tiles, const Dice& dice, bool& unpaired) {
    std::vector<TileContent> mixed = Mixed(std::move(full), dice);
    // A board with an odd number of cells has one tile more than the pairs: it repeats a dealt
    // picture, which leaves that picture on an odd number of tiles.
    const size_t wanted = static_cast<size_t>(std::max(0, tiles));
    unpaired = mixed.size() < wanted;
    // Fixed before the loop, so that fillers repeat only dealt entries. They go to the end of the
    // list, unmixed.
    const size_t dealt = mixed.size();
    while (dealt > 0 && mixed.size() < wanted) mixed.push_back(mixed[static_cast<size_t>(dice(static_cast<int>(dealt)))]);
    return mixed;
}

Deal DealBoard(const DealRules& rules, const Dice& dice) {
    PairDeal pairs = DealPairs(rules, dice);
    Deal deal;
    deal.picturesWanted = pairs.picturesWanted;
    deal.picturesDealt = pairs.picturesDealt;
    // Read the size before the next line moves the list away.
    deal.pairsDealt = static_cast<int>(pairs.full.size());
    deal.tiles = MixOverBoard(std::move(pairs.full), rules.tiles, dice, deal.unpaired);
    return deal;
}

int Reshuffle(BoardState& board, const Dice& dice, int maxAttempts) {
    // With no two tiles of one picture no mix can ever give a pair: don't try.
    if (!board.SharesAnyPicture()) return 0;
    int attempts = 0;
    bool linked = false;
    while (!linked && attempts < maxAttempts) {
        ++attempts;
        // Rebuilt for each attempt, because Mixed uses the list up. Locks and marks travel with
        // their picture; the tiles keep their cells.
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
    // When the attempts run out the board keeps its last mix. A result equal to maxAttempts
    // therefore doesn't tell whether that mix can be linked.
    return attempts;
}

}  // namespace pairlink

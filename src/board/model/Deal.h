#pragma once
#include <cstdint>
#include <vector>

#include "board/model/BoardState.h"
#include "board/model/Dice.h"

namespace pairlink {

// What a deal is made from.
struct DealRules {
    int tiles = 0;                // cells of the board
    int pictures = 0;             // images the level can show
    int maxTypeOfItems = 30;      // how many of them one deal uses at most
    bool explosionMode = false;   // locked couples are added
    bool explosionMarks = false;  // some tiles carry the explosion mark
    int explosionItems = 2;       // how many marks are handed out
    int lockedCouples = 1;        // locked pairs added in the explosion mode
};

// A deal: the content of each tile in board order, and what had to be cut to make it.
struct Deal {
    std::vector<TileContent> tiles;
    int picturesWanted = 0;  // pictures the rules asked for
    int picturesDealt = 0;   // fewer when they did not fit the board
    int pairsDealt = 0;      // tiles dealt in pairs (the full list before the board was filled)
    bool unpaired = false;   // the board has more tiles than the pairs: dealt pictures repeat
};

// The deal's pairs before they are mixed: the chosen pictures and the fill (half), then
// that list twice with the locked copies and the explosion marks (full).
struct PairDeal {
    std::vector<TileContent> half;
    std::vector<TileContent> full;
    int picturesWanted = 0;
    int picturesDealt = 0;
};
// Chooses the pictures, deals each one twice (plus the locked copies) and marks explosions.
// A picture's id is its place among the chosen ones.
PairDeal DealPairs(const DealRules& rules, const Dice& dice);
// Mixes the dealt list over a board of `tiles` cells; a board with more cells than the list
// repeats dealt entries (and says so in unpaired).
std::vector<TileContent> MixOverBoard(std::vector<TileContent> full, int tiles, const Dice& dice, bool& unpaired);
// Both steps: the content of each tile of a fresh board, in board order.
Deal DealBoard(const DealRules& rules, const Dice& dice);

// The reshuffle: mixes the contents of the tiles on the board over the same cells until
// some pair can be linked, at most maxAttempts times. Returns the mixes made (0 when no
// two tiles share a picture, so no mix could help).
int Reshuffle(BoardState& board, const Dice& dice, int maxAttempts);

}  // namespace pairlink

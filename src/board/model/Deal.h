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

// Chooses the pictures, deals each one twice (plus the locked couples), marks explosions
// and mixes the lot over the board. A picture's id is its place among the chosen ones.
Deal DealBoard(const DealRules& rules, const Dice& dice);

// The reshuffle: mixes the contents of the tiles on the board over the same cells until
// some pair can be linked, at most maxAttempts times. Returns the mixes made (0 when no
// two tiles share a picture, so no mix could help).
int Reshuffle(BoardState& board, const Dice& dice, int maxAttempts);

}  // namespace pairlink

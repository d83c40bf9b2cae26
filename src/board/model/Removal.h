#pragma once
#include <vector>

#include "board/model/BoardState.h"

namespace pairlink {

// What a link did to the board.
struct LinkOutcome {
    std::vector<int> unlocked;  // locked tiles of the pair: they lose the lock and stay
    std::vector<int> removed;   // tiles of the pair that left
    std::vector<int> exploded;  // other tiles of an exploding picture, in board order
};

// A tile of a linked pair: a locked one loses its lock, any other leaves. Returns whether
// it left with the explosion mark (so its picture explodes).
bool ResolveTile(BoardState& board, int tile, LinkOutcome& outcome);

// The tiles an explosion of the picture takes: every tile of that id still on the board.
std::vector<int> ExplosionVictims(const BoardState& board, int32_t id);

// A whole link at once: the start item `start` first, then `from`; then every tile that
// an exploding picture takes (the scene takes those a frame later, to the same result).
LinkOutcome ApplyLink(BoardState& board, int from, int start);

// When no two tiles on the board share a picture (lone locked tiles, say), none can ever
// be linked: they all leave, and the board is clear. Returns the tiles that left.
std::vector<int> ClearLoneTiles(BoardState& board);

}  // namespace pairlink

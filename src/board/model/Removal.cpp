/*
 * Applies the effects of a link to the model: locks come off, plain tiles leave, and a marked tile
 * that leaves takes its whole picture along. It also clears a board on which no two tiles match.
 */
#include "board/model/Removal.h"

namespace pairlink {

bool ResolveTile(BoardState& board, int tile, LinkOutcome& outcome) {
    const TileContent content = board.tile(tile).content;
    if (content.locked) {
        board.Unlock(tile);
        outcome.unlocked.push_back(tile);
        // A mark on a locked tile doesn't go off now; it stays with the tile until that leaves.
        return false;
    }
    board.Remove(tile);
    outcome.removed.push_back(tile);
    return content.explosion;
}

std::vector<int> ExplosionVictims(const BoardState& board, int32_t id) {
    std::vector<int> victims;
    for (int t = 0; t < board.tileCount(); ++t)
        if (board.tile(t).onBoard && board.tile(t).content.id == id) victims.push_back(t);
    return victims;
}

LinkOutcome ApplyLink(BoardState& board, int from, int start) {
    LinkOutcome outcome;
    // The id is still readable below once start has left, since removal keeps the tile's entry.
    const bool startExplodes = ResolveTile(board, start, outcome);
    const bool fromExplodes = ResolveTile(board, from, outcome);
    // Both tiles share the id, so one explosion takes every other tile of it.
    if (startExplodes || fromExplodes)
        for (int t : ExplosionVictims(board, board.tile(start).content.id)) {
            // This can include a tile of the pair that has only just lost its lock, which is then
            // listed in both unlocked and exploded.
            board.Remove(t);
            outcome.exploded.push_back(t);
        }
    return outcome;
}

std::vector<int> ClearLoneTiles(BoardState& board) {
    std::vector<int> gone;
    if (board.SharesAnyPicture()) return gone;
    for (int t = 0; t < board.tileCount(); ++t)
        if (board.tile(t).onBoard) {
            // Locked tiles leave here directly, without losing the lock first.
            board.Remove(t);
            gone.push_back(t);
        }
    return gone;
}

}  // namespace pairlink

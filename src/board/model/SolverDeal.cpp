/*
 * Draws random tile mixes, has the solver judge each one, and keeps the best, both for a fresh
 * deal and for a reshuffle in play. A mix proved solvable ends the search at once; otherwise the
 * draws go on until the shared budget is spent, or for a reshuffle also until its mixes run out. A
 * fresh deal is mixed on a scratch copy of the board, while a reshuffle changes the caller's board
 * in place and so has to put the best mix back at the end. The hint uses the same solver, but on
 * the board as it stands and with a single search.
 */
#include "board/model/SolverDeal.h"

#include <algorithm>
#include <chrono>

namespace pairlink {
namespace {

using Clock = std::chrono::steady_clock;

// Draws share one budget: each gets at most a quarter of the whole, so one hard board
// does not use up every try.
class DrawBudget {
public:
    explicit DrawBudget(const SolveBudget& whole) : whole_(whole), start_(Clock::now()) {}
    bool Spent() const {
        // A time limit of 0 means none, so then the node count alone ends the search.
        return nodes_ >= whole_.nodes || (whole_.milliseconds > 0 && Elapsed() >= whole_.milliseconds);
    }
    SolveBudget Next() const {
        SolveBudget b;
        // With 4500 nodes in all, a draw gets at most 1125, and once 4000 are used it gets the 500
        // left. The floors of 1 matter for tiny budgets, where 3 / 4 would round down to 0.
        b.nodes = std::max<int64_t>(1, std::min(whole_.nodes - nodes_, std::max<int64_t>(1, whole_.nodes / 4)));
        // The floor of 0.01 keeps a used-up remainder from reaching 0, which would mean no time
        // limit.
        if (whole_.milliseconds > 0) b.milliseconds = std::max(0.01, std::min(whole_.milliseconds - Elapsed(), whole_.milliseconds / 4));
        return b;
    }
    // Counts the nodes a draw really used, not its share, so a quick answer leaves more for later
    // draws.
    void Count(const SolveResult& r) { nodes_ += r.nodes; }
    void Report(SolvableSearch* s, int draws, bool proved) const {
        if (!s) return;
        s->draws = draws;
        s->proved = proved;
        s->nodes = nodes_;
        s->milliseconds = Elapsed();
    }

private:
    double Elapsed() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }
    SolveBudget whole_;
    Clock::time_point start_;
    int64_t nodes_ = 0;
};

// Solvable first, then unknown by the fewest tiles its best line left, then unsolvable.
bool Better(const SolveResult& a, const SolveResult& b) {
    auto tier = [](SolveVerdict v) { return v == SolveVerdict::Solvable ? 0 : v == SolveVerdict::Unknown ? 1 : 2; };
    if (tier(a.verdict) != tier(b.verdict)) return tier(a.verdict) < tier(b.verdict);
    // A tie gives false, so the earlier of two equal mixes stays.
    return a.fewestLeft < b.fewestLeft;
}

std::vector<TileContent> ContentsOnBoard(const BoardState& board) {
    std::vector<TileContent> contents;
    for (const TileState& t : board.tiles())
        if (t.onBoard) contents.push_back(t.content);
    return contents;
}

// Expects one entry for each tile on the board, in tile order, as ContentsOnBoard returns them;
// tiles off the board are skipped and use up no entry.
void PutContents(BoardState& board, const std::vector<TileContent>& contents) {
    size_t k = 0;
    for (int t = 0; t < board.tileCount(); ++t)
        if (board.tile(t).onBoard) board.SetContent(t, contents[k++]);
}

}  // namespace

BoardState BoardOfDeal(const std::vector<TileContent>& tiles, int rows, int columns) {
    BoardState board(rows, columns);
    // Index 7 on a board 5 columns wide lands in row 1, column 2. A list shorter than the board
    // leaves the last cells without a tile.
    for (int k = 0; k < rows * columns && k < static_cast<int>(tiles.size()); ++k)
        board.AddTile({k / columns, k % columns}, tiles[static_cast<size_t>(k)]);
    return board;
}

std::vector<TileContent> MixSolvable(const std::vector<TileContent>& full, const BoardState& board,
                                     std::optional<Direction> gravity, const Dice& dice, const SolveBudget& budget,
                                     bool& unpaired, SolvableSearch* search) {
    DrawBudget spend(budget);
    std::vector<TileContent> best;
    SolveResult bestResult;
    int draws = 0;
    BoardState drawn = board;
    // The test comes last, so even an empty budget yields one mix to return.
    do {
        bool odd = false;
        std::vector<TileContent> mixed = MixOverBoard(full, board.tileCount(), dice, odd);
        ++draws;
        for (int t = 0; t < drawn.tileCount() && t < static_cast<int>(mixed.size()); ++t) drawn.SetContent(t, mixed[static_cast<size_t>(t)]);
        const SolveResult r = Solve(drawn, gravity, spend.Next());
        spend.Count(r);
        // The first draw is taken without comparing: bestResult starts as unknown with 0 tiles
        // left, which no unknown result could beat.
        if (draws == 1 || Better(r, bestResult)) {
            best = std::move(mixed);
            bestResult = r;
            // Goes with the mix that is kept, which need not be the last one drawn.
            unpaired = odd;
        }
    } while (bestResult.verdict != SolveVerdict::Solvable && !spend.Spent());
    spend.Report(search, draws, bestResult.verdict == SolveVerdict::Solvable);
    return best;
}

Deal DealSolvable(const DealRules& rules, int rows, int columns, std::optional<Direction> gravity, const Dice& dice,
                  const SolveBudget& budget, SolvableSearch* search) {
    const PairDeal pairs = DealPairs(rules, dice);
    Deal deal;
    deal.picturesWanted = pairs.picturesWanted;
    deal.picturesDealt = pairs.picturesDealt;
    deal.pairsDealt = static_cast<int>(pairs.full.size());
    // Only the cells matter here; the default contents are overwritten in a copy when MixSolvable
    // draws.
    const BoardState cells = BoardOfDeal(std::vector<TileContent>(static_cast<size_t>(rows * columns)), rows, columns);
    deal.tiles = MixSolvable(pairs.full, cells, gravity, dice, budget, deal.unpaired, search);
    return deal;
}

int ReshuffleSolvable(BoardState& board, std::optional<Direction> gravity, const Dice& dice, int maxAttempts,
                      const SolveBudget& budget, SolvableSearch* search) {
    if (!board.SharesAnyPicture()) return 0;
    DrawBudget spend(budget);
    std::optional<std::vector<TileContent>> best;
    SolveResult bestResult;
    int mixes = 0;
    while (mixes < maxAttempts && !spend.Spent()) {
        mixes += Reshuffle(board, dice, 1);
        // A mix with no link to make is not worth a search; it still counts towards maxAttempts.
        if (!AnyLinkable(board)) continue;
        const SolveResult r = Solve(board, gravity, spend.Next());
        spend.Count(r);
        if (!best || Better(r, bestResult)) {
            best = ContentsOnBoard(board);
            bestResult = r;
        }
        if (r.verdict == SolveVerdict::Solvable) break;
    }
    const bool proved = best && bestResult.verdict == SolveVerdict::Solvable;
    // The board now holds the last mix tried, which may be worse than the best one, so the best
    // contents are written back.
    if (best)
        PutContents(board, *best);
    else if (mixes < maxAttempts)
        mixes += Reshuffle(board, dice, maxAttempts - mixes);  // no linkable mix yet: as plain as before
    spend.Report(search, mixes, proved);
    return mixes;
}

std::optional<Link> SolvableHint(const BoardState& board, std::optional<Direction> gravity, const SolveBudget& budget) {
    const std::optional<Link> hint = FindHint(board);
    if (!hint) return hint;
    // Trying the hint's pair first lets it stand whenever the solver finds a clearing line that
    // starts with it.
    const SolveResult r = Solve(board, gravity, budget, std::pair{hint->from, hint->to});
    if (r.verdict != SolveVerdict::Solvable || r.links.empty()) return hint;
    const SolveStep& first = r.links.front();
    // A link has no direction, so the pair matches in either order.
    if ((first.first == hint->from && first.second == hint->to) || (first.first == hint->to && first.second == hint->from)) return hint;
    // The move search joins them: the solver links only pairs it can reach.
    std::optional<Link> link = FindMoveLink(board, first.second, first.first);
    return link ? link : hint;
}

}  // namespace pairlink

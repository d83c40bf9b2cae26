// The solver plays links on a compact copy of the board: a padded grid of tile numbers (the
// ring free, a wall beyond), each tile's cell and lock. One copy per depth is kept and
// reused, so a search allocates nothing once it runs deep.
#include "board/model/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "board/model/SolverTable.h"

namespace pairlink {
namespace {

using Clock = std::chrono::steady_clock;
constexpr uint16_t kFreeCell = 0, kWallCell = 0xFFFF;
// Move order: a tile that gravity moves costs as much as a hundred cells of distance; the
// dives after the first shuffle links up to twenty moved tiles apart.
constexpr int kShiftWeight = 100, kNoise = 2000;
constexpr int64_t kDiveNodes = 200;

// Whether a picture's tiles can still all leave, counting only what links do to them:
// plain tiles leave in pairs, a locked tile needs a partner and becomes plain, and a
// marked tile that leaves takes the whole picture along. Counts above the table's reach
// are taken as clearable (no pruning).
class PictureCounts {
public:
    static constexpr int kMax = 8;
    bool Clearable(int plain, int plainMarked, int locked, int lockedMarked) {
        if (plain + plainMarked + locked + lockedMarked == 0) return true;
        if (plainMarked >= 1 && plain + plainMarked + locked + lockedMarked >= 2) return true;
        if (plain >= kMax || locked >= kMax || lockedMarked >= kMax || plainMarked >= kMax) return true;
        int8_t& memo = memo_[plain][plainMarked][locked][lockedMarked];
        if (memo == 0) memo = Work(plain, plainMarked, locked, lockedMarked) ? 1 : -1;
        return memo > 0;
    }

private:
    bool Work(int p, int pm, int l, int lm) {
        // No plain marked tile here (that case is answered above).
        return (p >= 2 && Clearable(p - 2, pm, l, lm)) || (p >= 1 && l >= 1 && Clearable(p, pm, l - 1, lm)) ||
               (p >= 1 && lm >= 1 && Clearable(p - 1, pm + 1, l, lm - 1)) || (l >= 2 && Clearable(p + 2, pm, l - 2, lm)) ||
               (l >= 1 && lm >= 1 && Clearable(p + 1, pm + 1, l - 1, lm - 1)) || (lm >= 2 && Clearable(p, pm + 2, l, lm - 2));
    }
    int8_t memo_[kMax + 2][kMax + 2][kMax + 2][kMax + 2] = {};
};

// One position: which tile stands in each padded cell (tile + 1, 0 free), where each tile
// stands (-1 once it left) and which tiles are still locked.
struct Frame {
    std::vector<uint16_t> cells;
    std::vector<int16_t> pos;
    std::vector<uint8_t> locked;
    int left = 0;
    PositionKey key;
};

struct Move {
    int a = -1, b = -1;
    int rank = 0;
};

class Search {
public:
    Search(const BoardState& board, std::optional<Direction> gravity, const SolveBudget& budget)
        : rows_(board.rows()), cols_(board.columns()), width_(cols_ + 4), gravity_(gravity), budget_(budget) {
        const int tiles = board.tileCount();
        id_.resize(static_cast<size_t>(tiles));
        mark_.resize(static_cast<size_t>(tiles));
        Frame root;
        root.cells.assign(static_cast<size_t>((rows_ + 4) * width_), kWallCell);
        for (int r = -1; r <= rows_; ++r)
            for (int c = -1; c <= cols_; ++c) root.cells[static_cast<size_t>(Pad(r, c))] = kFreeCell;
        root.pos.assign(static_cast<size_t>(tiles), -1);
        root.locked.assign(static_cast<size_t>(tiles), 0);
        for (int t = 0; t < tiles; ++t) {
            const TileState& ts = board.tile(t);
            id_[static_cast<size_t>(t)] = ts.content.id;
            mark_[static_cast<size_t>(t)] = ts.content.explosion;
            if (!ts.onBoard) continue;
            const int p = Pad(ts.cell.row, ts.cell.col);
            root.cells[static_cast<size_t>(p)] = static_cast<uint16_t>(t + 1);
            root.pos[static_cast<size_t>(t)] = static_cast<int16_t>(p);
            root.locked[static_cast<size_t>(t)] = ts.content.locked;
            ++root.left;
        }
        // Tiles grouped by picture, so links and explosions look only at their own group.
        order_.resize(static_cast<size_t>(tiles));
        for (int t = 0; t < tiles; ++t) order_[static_cast<size_t>(t)] = t;
        std::stable_sort(order_.begin(), order_.end(), [&](int x, int y) { return id_[static_cast<size_t>(x)] < id_[static_cast<size_t>(y)]; });
        for (int k = 0; k < tiles; ++k)
            if (k == 0 || id_[static_cast<size_t>(order_[static_cast<size_t>(k)])] != id_[static_cast<size_t>(order_[static_cast<size_t>(k - 1)])])
                groups_.push_back(k);
        groups_.push_back(tiles);
        groupOf_.resize(static_cast<size_t>(tiles));
        for (size_t g = 0; g + 1 < groups_.size(); ++g)
            for (int k = groups_[g]; k < groups_[g + 1]; ++k) groupOf_[static_cast<size_t>(order_[static_cast<size_t>(k)])] = static_cast<int>(g);
        if (gravity_) Fall(root);
        root.key = KeyOf(root);
        // Every link takes a tile or a lock off the board, so the line is never deeper than
        // tiles plus locks. Room for all of it is made now: deeper calls never move it.
        const size_t deepest = static_cast<size_t>(tiles + root.left + 2);
        frames_.resize(deepest);
        moves_.resize(deepest);
        frames_[0] = std::move(root);
        extent_.resize(static_cast<size_t>(tiles));
    }

    SolveResult Run(std::optional<std::pair<int, int>> tryFirst) {
        tryFirst_ = tryFirst;
        start_ = Clock::now();
        SolveResult result;
        fewest_ = frames_[0].left;
        // A search that went wrong early can spend its whole budget under one bad link.
        // Dives of growing length (1, 1, 2, 1, 1, 2, 4, ...) in a shuffled order of the
        // links that rank alike keep what each proved lost; only a dive that ends
        // within its length proves the board lost.
        bool won = false;
        for (int dive = 1;; ++dive) {
            stopped_ = false;
            limit_ = std::min(budget_.nodes, nodes_ + kDiveNodes * Luby(dive));
            noise_ = dive > 1 ? kNoise : 0;
            won = Dfs(0);
            if (won || !stopped_ || outOfBudget_) break;
        }
        result.verdict = won ? SolveVerdict::Solvable : stopped_ ? SolveVerdict::Unknown : SolveVerdict::Unsolvable;
        if (won) result.links = line_;
        result.nodes = nodes_;
        result.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        result.fewestLeft = fewest_;
        return result;
    }

    // The link rule on the root position, for the public Linkable.
    bool RootLinkable(int a, int b) {
        Frame& f = frames_[0];
        if (f.pos[static_cast<size_t>(a)] < 0 || f.pos[static_cast<size_t>(b)] < 0 || a == b) return false;
        Prepare(f);
        return Links(f, a, b);
    }

    // Gravity is not applied to the root when answering Linkable: the board as it stands.
    static Search Plain(const BoardState& board) { return Search(board, std::nullopt, SolveBudget{}); }

private:
    int Pad(int r, int c) const { return (r + 2) * width_ + c + 2; }
    int RowOf(int p) const { return p / width_; }
    int ColOf(int p) const { return p % width_; }
    Cell Unpad(int p) const { return {RowOf(p) - 2, ColOf(p) - 2}; }

    PositionKey KeyOf(const Frame& f) const {
        PositionKeyBuilder k;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) {
                const uint16_t v = f.cells[static_cast<size_t>(Pad(r, c))];
                if (v == kFreeCell) {
                    k.Add(0);
                    continue;
                }
                const int t = v - 1;
                k.Add((static_cast<uint64_t>(static_cast<uint32_t>(id_[static_cast<size_t>(t)])) << 2) |
                      (f.locked[static_cast<size_t>(t)] ? 1u : 0u) | (mark_[static_cast<size_t>(t)] ? 2u : 0u) | (1ull << 40));
            }
        return k.Key();
    }

    void Take(Frame& f, int t) {
        int16_t& p = f.pos[static_cast<size_t>(t)];
        if (p < 0) return;
        f.cells[static_cast<size_t>(p)] = kFreeCell;
        p = -1;
        --f.left;
    }

    // Every line packs against the wall the level pulls towards, tiles keeping their order.
    void Fall(Frame& f) const {
        const Direction d = *gravity_;
        const bool alongRows = Horizontal(d);
        const bool towardsEnd = d == Direction::Right || d == Direction::Down;
        const int lines = alongRows ? rows_ : cols_, length = alongRows ? cols_ : rows_;
        for (int line = 0; line < lines; ++line) {
            int next = 0;
            for (int k = 0; k < length; ++k) {
                const int at = towardsEnd ? length - 1 - k : k;
                const int p = alongRows ? Pad(line, at) : Pad(at, line);
                const uint16_t v = f.cells[static_cast<size_t>(p)];
                if (v == kFreeCell) continue;
                const int to = towardsEnd ? length - 1 - next : next;
                ++next;
                if (to == at) continue;
                const int q = alongRows ? Pad(line, to) : Pad(to, line);
                f.cells[static_cast<size_t>(q)] = v;
                f.cells[static_cast<size_t>(p)] = kFreeCell;
                f.pos[static_cast<size_t>(v - 1)] = static_cast<int16_t>(q);
            }
        }
    }

    // Per position: how far each tile sees along its row and column, and running counts of
    // taken cells along every row and column, so a straight run is checked in one step.
    struct Extent {
        int left, right, up, down;  // padded columns and rows, the tile's own included
    };
    void Prepare(const Frame& f) {
        const int height = rows_ + 4;
        rowTaken_.assign(static_cast<size_t>(height * (width_ + 1)), 0);
        colTaken_.assign(static_cast<size_t>(width_ * (height + 1)), 0);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width_; ++c) {
                const int taken = f.cells[static_cast<size_t>(r * width_ + c)] != kFreeCell;
                rowTaken_[static_cast<size_t>(r * (width_ + 1) + c + 1)] = rowTaken_[static_cast<size_t>(r * (width_ + 1) + c)] + taken;
                colTaken_[static_cast<size_t>(c * (height + 1) + r + 1)] = colTaken_[static_cast<size_t>(c * (height + 1) + r)] + taken;
            }
        for (size_t t = 0; t < f.pos.size(); ++t) {
            const int p = f.pos[t];
            if (p < 0) continue;
            Extent& e = extent_[t];
            int q = p;
            while (f.cells[static_cast<size_t>(q - 1)] == kFreeCell) --q;
            e.left = ColOf(q);
            q = p;
            while (f.cells[static_cast<size_t>(q + 1)] == kFreeCell) ++q;
            e.right = ColOf(q);
            q = p;
            while (f.cells[static_cast<size_t>(q - width_)] == kFreeCell) q -= width_;
            e.up = RowOf(q);
            q = p;
            while (f.cells[static_cast<size_t>(q + width_)] == kFreeCell) q += width_;
            e.down = RowOf(q);
        }
    }
    // No taken cell strictly between columns lo and hi of row r (or rows lo and hi of column c).
    bool RowClear(int r, int lo, int hi) const {
        return hi - lo < 2 || rowTaken_[static_cast<size_t>(r * (width_ + 1) + hi)] == rowTaken_[static_cast<size_t>(r * (width_ + 1) + lo + 1)];
    }
    bool ColClear(int c, int lo, int hi) const {
        const int h = rows_ + 5;
        return hi - lo < 2 || colTaken_[static_cast<size_t>(c * h + hi)] == colTaken_[static_cast<size_t>(c * h + lo + 1)];
    }

    // At most three segments: a straight line, or along one tile's row (column) to a shared
    // column (row), across, and along the other's; a corner of zero length gives the bends.
    bool Links(const Frame& f, int a, int b) const {
        const int pa = f.pos[static_cast<size_t>(a)], pb = f.pos[static_cast<size_t>(b)];
        const int ra = RowOf(pa), ca = ColOf(pa), rb = RowOf(pb), cb = ColOf(pb);
        const Extent& ea = extent_[static_cast<size_t>(a)];
        const Extent& eb = extent_[static_cast<size_t>(b)];
        if (ra == rb && RowClear(ra, std::min(ca, cb), std::max(ca, cb))) return true;
        if (ca == cb && ColClear(ca, std::min(ra, rb), std::max(ra, rb))) return true;
        if (ra != rb) {
            const int lo = std::max(ea.left, eb.left), hi = std::min(ea.right, eb.right);
            for (int c = lo; c <= hi; ++c)
                if (ColClear(c, std::min(ra, rb), std::max(ra, rb))) return true;
        }
        if (ca != cb) {
            const int lo = std::max(ea.up, eb.up), hi = std::min(ea.down, eb.down);
            for (int r = lo; r <= hi; ++r)
                if (RowClear(r, std::min(ca, cb), std::max(ca, cb))) return true;
        }
        return false;
    }

    // False when some picture can no longer leave whole, whatever the geometry.
    bool CountsAlive(const Frame& f) {
        for (size_t g = 0; g + 1 < groups_.size(); ++g) {
            int n[4] = {0, 0, 0, 0};
            for (int k = groups_[g]; k < groups_[g + 1]; ++k) {
                const int t = order_[static_cast<size_t>(k)];
                if (f.pos[static_cast<size_t>(t)] < 0) continue;
                ++n[(f.locked[static_cast<size_t>(t)] ? 2 : 0) + (mark_[static_cast<size_t>(t)] ? 1 : 0)];
            }
            if (!counts_.Clearable(n[0], n[1], n[2], n[3])) return false;
        }
        return true;
    }

    int OnBoardInGroup(const Frame& f, int g) const {
        int n = 0;
        for (int k = groups_[static_cast<size_t>(g)]; k < groups_[static_cast<size_t>(g) + 1]; ++k)
            n += f.pos[static_cast<size_t>(order_[static_cast<size_t>(k)])] >= 0;
        return n;
    }

    // Whether linking a and b takes every tile of their picture off the board.
    bool Clears(const Frame& f, int a, int b, int inGroup) const {
        const bool la = f.locked[static_cast<size_t>(a)], lb = f.locked[static_cast<size_t>(b)];
        if ((!la && mark_[static_cast<size_t>(a)]) || (!lb && mark_[static_cast<size_t>(b)])) return true;
        return inGroup == 2 && !la && !lb;
    }

    void Moves(const Frame& f, std::vector<Move>& moves) {
        moves.clear();
        Prepare(f);
        for (size_t g = 0; g + 1 < groups_.size(); ++g) {
            const int inGroup = OnBoardInGroup(f, static_cast<int>(g));
            if (inGroup < 2) continue;
            for (int i = groups_[g]; i < groups_[g + 1]; ++i) {
                const int a = order_[static_cast<size_t>(i)];
                if (f.pos[static_cast<size_t>(a)] < 0) continue;
                for (int j = i + 1; j < groups_[g + 1]; ++j) {
                    const int b = order_[static_cast<size_t>(j)];
                    if (f.pos[static_cast<size_t>(b)] < 0 || !Links(f, a, b)) continue;
                    moves.push_back({a, b, Rank(f, a, b, inGroup)});
                }
            }
        }
    }

    // Move order: links that take a whole picture first, then links that make gravity move
    // the fewest tiles, then links between near tiles (they disturb the least).
    int Rank(const Frame& f, int a, int b, int inGroup) const {
        const int pa = f.pos[static_cast<size_t>(a)], pb = f.pos[static_cast<size_t>(b)];
        const int distance = std::abs(RowOf(pa) - RowOf(pb)) + std::abs(ColOf(pa) - ColOf(pb));
        int rank = Clears(f, a, b, inGroup) ? 1'000'000 : 0;
        rank -= (Behind(pa) + Behind(pb)) * kShiftWeight;
        rank -= distance;
        return rank;
    }
    // Tiles that gravity moves when the tile in padded cell p leaves: those behind it in its line.
    int Behind(int p) const {
        if (!gravity_) return 0;
        const int r = RowOf(p), c = ColOf(p), h = rows_ + 5;
        const int* row = &rowTaken_[static_cast<size_t>(r * (width_ + 1))];
        const int* col = &colTaken_[static_cast<size_t>(c * h)];
        switch (*gravity_) {
            case Direction::Left: return row[cols_ + 2] - row[c + 1];
            case Direction::Right: return row[c] - row[2];
            case Direction::Up: return col[rows_ + 2] - col[r + 1];
            case Direction::Down: return col[r] - col[2];
        }
        return 0;
    }

    void Apply(Frame& f, int a, int b) {
        bool explodes = false;
        for (const int t : {b, a}) {
            if (f.locked[static_cast<size_t>(t)]) {
                f.locked[static_cast<size_t>(t)] = 0;
                continue;
            }
            Take(f, t);
            explodes = explodes || mark_[static_cast<size_t>(t)];
        }
        if (explodes) {
            const int g = groupOf_[static_cast<size_t>(a)];
            for (int k = groups_[static_cast<size_t>(g)]; k < groups_[static_cast<size_t>(g) + 1]; ++k) Take(f, order_[static_cast<size_t>(k)]);
        }
        if (gravity_) Fall(f);
    }

    bool OutOfBudget() {
        if (stopped_) return true;
        if (nodes_ >= budget_.nodes) outOfBudget_ = true;
        if (budget_.milliseconds > 0 && (nodes_ & 127) == 0 &&
            std::chrono::duration<double, std::milli>(Clock::now() - start_).count() > budget_.milliseconds)
            outOfBudget_ = true;
        stopped_ = outOfBudget_ || nodes_ >= limit_;
        return stopped_;
    }
    static int64_t Luby(int i) {
        for (int k = 1;; ++k) {
            if (i == (1 << k) - 1) return int64_t{1} << (k - 1);
            if (i < (1 << k) - 1) return Luby(i - (1 << (k - 1)) + 1);
        }
    }
    // The generator of the dives' shuffles: fixed, so a board always gets the same answer.
    int Noise() {
        noiseState_ = noiseState_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((noiseState_ >> 33) % static_cast<uint64_t>(noise_));
    }

    static void CopyInto(const Frame& from, Frame& to) {
        to.cells = from.cells;
        to.pos = from.pos;
        to.locked = from.locked;
        to.left = from.left;
    }

    bool Dfs(size_t depth) {
        if (frames_[depth].left == 0) return true;
        if (OutOfBudget()) return false;
        ++nodes_;
        fewest_ = std::min(fewest_, frames_[depth].left);
        if (!CountsAlive(frames_[depth])) {
            lost_.Insert(frames_[depth].key);
            return false;
        }
        std::vector<Move>& moves = moves_[depth];
        Moves(frames_[depth], moves);
        if (noise_ > 0)
            for (Move& m : moves) m.rank += Noise();
        std::stable_sort(moves.begin(), moves.end(), [](const Move& x, const Move& y) { return x.rank > y.rank; });
        if (depth == 0 && tryFirst_) {
            auto it = std::find_if(moves.begin(), moves.end(), [&](const Move& m) {
                return (m.a == tryFirst_->first && m.b == tryFirst_->second) || (m.b == tryFirst_->first && m.a == tryFirst_->second);
            });
            if (it != moves.end()) std::rotate(moves.begin(), it, it + 1);
        }
        // Without gravity a link that takes a whole picture never hurts: every later link
        // only finds more free cells. It is then the only one worth trying.
        if (!gravity_ && !moves.empty() && moves.front().rank >= 1'000'000 && !(depth == 0 && tryFirst_)) moves.resize(1);
        for (size_t k = 0; k < moves.size(); ++k) {
            const Move m = moves[k];
            const Frame& here = frames_[depth];
            Frame& next = frames_[depth + 1];
            CopyInto(here, next);
            const SolveStep step{m.a, m.b, Unpad(here.pos[static_cast<size_t>(m.a)]), Unpad(here.pos[static_cast<size_t>(m.b)])};
            Apply(next, m.a, m.b);
            next.key = KeyOf(next);
            if (next.left > 0 && lost_.Contains(next.key)) continue;
            line_.push_back(step);
            if (Dfs(depth + 1)) return true;
            line_.pop_back();
            if (stopped_) return false;
        }
        lost_.Insert(frames_[depth].key);
        return false;
    }

    int rows_, cols_, width_;
    std::optional<Direction> gravity_;
    SolveBudget budget_;
    std::optional<std::pair<int, int>> tryFirst_;
    std::vector<int32_t> id_;
    std::vector<uint8_t> mark_;
    std::vector<int> order_, groups_, groupOf_;
    std::vector<Frame> frames_;
    std::vector<std::vector<Move>> moves_;
    std::vector<Extent> extent_;
    std::vector<int> rowTaken_, colTaken_;
    std::vector<SolveStep> line_;
    PositionTable lost_;
    PictureCounts counts_;
    Clock::time_point start_;
    int64_t nodes_ = 0;
    int fewest_ = 0;
    bool stopped_ = false, outOfBudget_ = false;
    int64_t limit_ = 0;
    int noise_ = 0;
    uint64_t noiseState_ = 0x853C49E6748FEA9Bull;
};

}  // namespace

const char* VerdictName(SolveVerdict verdict) {
    switch (verdict) {
        case SolveVerdict::Solvable: return "solvable";
        case SolveVerdict::Unsolvable: return "unsolvable";
        case SolveVerdict::Unknown: break;
    }
    return "unknown";
}

SolveResult Solve(const BoardState& board, std::optional<Direction> gravity, const SolveBudget& budget,
                  std::optional<std::pair<int, int>> tryFirst) {
    Search search(board, gravity, budget);
    return search.Run(tryFirst);
}

bool Linkable(const BoardState& board, int a, int b) {
    Search search = Search::Plain(board);
    return search.RootLinkable(a, b);
}

}  // namespace pairlink

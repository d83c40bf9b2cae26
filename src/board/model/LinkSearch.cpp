// The link rule on the model's padded grid: a segment runs over free cells until it meets
// a tile or has taken the ring's cell; the ring beyond is a wall. Every scan walks cells,
// so a segment may be as long as the board is wide.
#include "board/model/LinkSearch.h"

#include <cstdint>

namespace pairlink {
namespace {
constexpr Direction kRight = Direction::Right, kLeft = Direction::Left, kUp = Direction::Up, kDown = Direction::Down;

// Free cells from a padded cell along a direction, and the tile that stops them (or -1).
struct Run {
    int free = 0;
    int hit = -1;
};

class Walker {
public:
    explicit Walker(const BoardState& b) : b_(b) {}
    int Step(Direction d) const { return RowStep(d) * b_.stride() + ColStep(d); }
    Run Walk(int from, Direction d) const {
        const int step = Step(d);
        Run run;
        int p = from + step;
        int16_t v;
        while ((v = b_.At(p)) == BoardState::kFree) {
            ++run.free;
            p += step;
        }
        run.hit = v >= 0 ? v : -1;
        return run;
    }
    int Hit(int from, Direction d) const {
        const int step = Step(d);
        int p = from + step;
        int16_t v;
        while ((v = b_.At(p)) == BoardState::kFree) p += step;
        return v >= 0 ? v : -1;
    }
    int32_t Id(int tile) const { return b_.tile(tile).content.id; }
    const BoardState& b_;
};

// A link through the given turning cells (padded), from's cell first and to's last.
Link Found(const BoardState& b, int from, int to, std::initializer_list<int> turns) {
    Link link{from, to, static_cast<int>(turns.size()) + 1, {}};
    size_t n = 0;
    link.path[n++] = b.tile(from).cell;
    for (int p : turns) link.path[n++] = b.Unpadded(p);
    link.path[n] = b.tile(to).cell;
    return link;
}

std::optional<Link> MoveLine(const Walker& w, int from, int start, Direction d) {
    const BoardState& b = w.b_;
    const Cell p = b.tile(from).cell, s = b.tile(start).cell;
    const int pp = b.Padded(p);
    const Run r1 = w.Walk(pp, d);
    if (r1.hit == start) return Found(b, from, start, {});
    if (r1.free <= 0) return std::nullopt;
    if (Horizontal(d) && s.row == p.row) return std::nullopt;
    if (!Horizontal(d) && s.col == p.col) return std::nullopt;
    const Direction d2 = Horizontal(d) ? (s.row < p.row ? kUp : kDown) : (s.col > p.col ? kRight : kLeft);
    const int step1 = w.Step(d), step2 = w.Step(d2);
    for (int m = 1, q = pp + step1; m <= r1.free; ++m, q += step1) {
        const Run r2 = w.Walk(q, d2);
        if (r2.hit == start) return Found(b, from, start, {q});
        if (r2.free <= 0) continue;
        const Cell qc = b.Unpadded(q);
        const Direction d3 = Horizontal(d2) ? (s.row < qc.row ? kUp : kDown) : (qc.col < s.col ? kRight : kLeft);
        for (int k = 1, r = q + step2; k <= r2.free; ++k, r += step2)
            if (w.Hit(r, d3) == start) return Found(b, from, start, {q, r});
    }
    return std::nullopt;
}

std::optional<Link> HintLine(const Walker& w, int from, Direction d) {
    const BoardState& b = w.b_;
    const int32_t id = w.Id(from);
    const int pp = b.Padded(b.tile(from).cell);
    const Run r1 = w.Walk(pp, d);
    if (r1.hit >= 0 && w.Id(r1.hit) == id) return Found(b, from, r1.hit, {});
    if (r1.free <= 0) return std::nullopt;
    const int step1 = w.Step(d);
    const std::array<Direction, 2> turns2 = Horizontal(d) ? std::array{kUp, kDown} : std::array{kRight, kLeft};
    for (Direction d2 : turns2) {
        const int step2 = w.Step(d2);
        const std::array<Direction, 2> turns3 = Horizontal(d2) ? std::array{kUp, kDown} : std::array{kRight, kLeft};
        for (int m = 1, q = pp + step1; m <= r1.free; ++m, q += step1) {
            const Run r2 = w.Walk(q, d2);
            if (r2.hit >= 0 && w.Id(r2.hit) == id) return Found(b, from, r2.hit, {q});
            if (r2.free <= 0) continue;
            // Both turns from here; if neither links, the next first-segment cell is tried.
            for (Direction d3 : turns3)
                for (int k = 1, r = q + step2; k <= r2.free; ++k, r += step2)
                    if (const int hit = w.Hit(r, d3); hit >= 0 && w.Id(hit) == id) return Found(b, from, hit, {q, r});
        }
    }
    return std::nullopt;
}
}  // namespace

std::vector<Direction> MoveDirections(int dx, int dy) {
    // Towards the start item first; along a shared row or column, never straight away from it.
    if (dx > 0 && dy > 0) return {kRight, kUp, kLeft, kDown};
    if (dx > 0 && dy < 0) return {kRight, kDown, kLeft, kUp};
    if (dx < 0 && dy > 0) return {kLeft, kUp, kRight, kDown};
    if (dx < 0 && dy < 0) return {kLeft, kDown, kRight, kUp};
    if (dx == 0 && dy > 0) return {kUp, kRight, kLeft};
    if (dx == 0 && dy < 0) return {kDown, kRight, kLeft};
    if (dx > 0 && dy == 0) return {kRight, kUp, kDown};
    if (dx < 0 && dy == 0) return {kLeft, kUp, kDown};
    return {kRight, kLeft, kUp, kDown};
}

std::optional<Link> FindMoveLink(const BoardState& board, int from, int start) {
    if (from == start || !board.tile(from).onBoard || !board.tile(start).onBoard) return std::nullopt;
    const Walker w(board);
    const Cell p = board.tile(from).cell, s = board.tile(start).cell;
    for (Direction d : MoveDirections(s.col - p.col, p.row - s.row))
        if (auto link = MoveLine(w, from, start, d)) return link;
    return std::nullopt;
}

std::optional<Link> FindMoveLinkFrom(const BoardState& board, int from, int start, Direction first) {
    if (from == start || !board.tile(from).onBoard || !board.tile(start).onBoard) return std::nullopt;
    return MoveLine(Walker(board), from, start, first);
}

std::optional<Link> FindPartnerFrom(const BoardState& board, int from, Direction first) {
    if (!board.tile(from).onBoard) return std::nullopt;
    return HintLine(Walker(board), from, first);
}

std::optional<Link> FindPartner(const BoardState& board, int from) {
    if (!board.tile(from).onBoard) return std::nullopt;
    const Walker w(board);
    for (Direction d : {kRight, kLeft, kUp, kDown})
        if (auto link = HintLine(w, from, d)) return link;
    return std::nullopt;
}

std::optional<Link> FindHint(const BoardState& board) {
    // A tile whose id no other tile shares can have no partner: skip its search. Ids are
    // small numbers in every deal and drawing; others are simply searched.
    std::array<uint8_t, 256> count{};
    for (const TileState& t : board.tiles())
        if (t.onBoard && t.content.id >= 0 && t.content.id < 256 && count[static_cast<size_t>(t.content.id)] < 2)
            ++count[static_cast<size_t>(t.content.id)];
    for (int t = 0; t < board.tileCount(); ++t) {
        const TileState& tile = board.tile(t);
        if (!tile.onBoard) continue;
        const int32_t id = tile.content.id;
        if (id >= 0 && id < 256 && count[static_cast<size_t>(id)] < 2) continue;
        if (auto link = FindPartner(board, t)) return link;
    }
    return std::nullopt;
}

bool AnyLinkable(const BoardState& board) { return FindHint(board).has_value(); }

}  // namespace pairlink

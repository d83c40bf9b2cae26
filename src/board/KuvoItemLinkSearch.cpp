// The link search, asked of the board's model: does a path of at most three straight
// segments through free cells join this tile with a tile of the same picture? The model
// walks the board's cells; the tile turns its answer into the path drawn and the removal.
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "board/BoardEvents.h"

namespace pairlink {
namespace {
constexpr pl::Vec2 kUp = pl::Vec2::up(), kDown = pl::Vec2::down(), kRight = pl::Vec2::right(), kLeft = pl::Vec2::left();

// World directions as the board's model names them (world y grows towards row 0).
Direction ModelDirection(pl::Vec2 d) {
    if (d.x > 0) return Direction::Right;
    if (d.x < 0) return Direction::Left;
    return d.y > 0 ? Direction::Up : Direction::Down;
}

pl::Vec2 WorldDirection(Direction d) {
    switch (d) {
        case Direction::Right: return kRight;
        case Direction::Left: return kLeft;
        case Direction::Up: return kUp;
        case Direction::Down: return kDown;
    }
    return kRight;
}
}  // namespace

std::vector<pl::Vec2> KuvoItem::MoveDirections(pl::Vec2 d) {
    // Towards the start item first; along a shared row or column, never straight away from it.
    const int dx = d.x > 0 ? 1 : d.x < 0 ? -1 : 0, dy = d.y > 0 ? 1 : d.y < 0 ? -1 : 0;
    std::vector<pl::Vec2> out;
    for (Direction m : pairlink::MoveDirections(dx, dy)) out.push_back(WorldDirection(m));
    return out;
}

bool KuvoItem::Linked(const Link& link, bool checkHint, bool isSearch) {
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (link.segments >= 2) point1 = board->CellWorld(link.path[1]);
    if (link.segments >= 3) point2 = board->CellWorld(link.path[2]);
    pointLine1 = link.segments;
    if (!checkHint) {
        Correct(link.segments);
        return true;
    }
    if (isSearch) {
        KuvoItem* partner = board->TileOf(link.to);
        SetHint();
        if (partner) partner->SetHint();
        board->hint1 = this;
        board->hint2 = partner;
    }
    return true;
}

bool KuvoItem::CheckHint(bool isSearch) {
    for (pl::Vec2 d : {kRight, kLeft, kUp, kDown})
        if (CheckLine1(d, true, isSearch)) return true;
    return false;
}

void KuvoItem::CheckCollide() {
    HandleGameplay* board = HandleGameplay::Instance.get();
    KuvoItem* start = board->startItem.get();
    // The directions follow the cells the two tiles hold (a sliding tile holds where it goes).
    const Cell from = board->model.tile(tileIndex).cell, to = board->model.tile(start->tileIndex).cell;
    const pl::Vec2 toStart{static_cast<float>(to.col - from.col), static_cast<float>(from.row - to.row)};
    for (pl::Vec2 d : MoveDirections(toStart)) {
        if (CheckLine1(d, false, false)) {
            // After the removal: the tiles just scored used the combo before this link.
            if (IBoardEvents* e = IBoardEvents::Current()) e->LinkMade();
            return;
        }
    }
    WrongLinkReaction(start);
}

bool KuvoItem::CheckLine1(pl::Vec2 d, bool checkHint, bool isSearch) {
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!board || tileIndex < 0) return false;
    std::optional<Link> link;
    if (checkHint) {
        link = FindPartnerFrom(board->model, tileIndex, ModelDirection(d));
    } else if (KuvoItem* start = board->startItem.get(); start && start->tileIndex >= 0) {
        link = FindMoveLinkFrom(board->model, tileIndex, start->tileIndex, ModelDirection(d));
    }
    return link && Linked(*link, checkHint, isSearch);
}

}  // namespace pairlink

// The link search: does a path of at most three straight segments through free cells join
// this tile with a tile of the same picture? It works on world positions and ray casts
// against the tiles' colliders; a cell is free when no ray meets a tile there.
#include <cmath>

#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace pairlink {
namespace {
constexpr pl::Vec2 kUp = pl::Vec2::up(), kDown = pl::Vec2::down(), kRight = pl::Vec2::right(), kLeft = pl::Vec2::left();

bool Horizontal(pl::Vec2 d) { return d.y == 0; }

// A segment that meets nothing never counts more cells than this.
constexpr int32_t kMaxFreeCells = 20;

}  // namespace

std::vector<pl::Vec2> KuvoItem::MoveDirections(pl::Vec2 d) {
    // Towards the start item first; along a shared row or column, never straight away from it.
    if (d.x > 0 && d.y > 0) return {kRight, kUp, kLeft, kDown};
    if (d.x > 0 && d.y < 0) return {kRight, kDown, kLeft, kUp};
    if (d.x < 0 && d.y > 0) return {kLeft, kUp, kRight, kDown};
    if (d.x < 0 && d.y < 0) return {kLeft, kDown, kRight, kUp};
    if (d.x == 0 && d.y > 0) return {kUp, kRight, kLeft};
    if (d.x == 0 && d.y < 0) return {kDown, kRight, kLeft};
    if (d.x > 0 && d.y == 0) return {kRight, kUp, kDown};
    if (d.x < 0 && d.y == 0) return {kLeft, kUp, kDown};
    return {kRight, kLeft, kUp, kDown};
}

int32_t KuvoItem::FreeCells(pl::Vec2 origin, pl::Vec2 d, const pl::RaycastHit2D& hit) const {
    const HandleGameplay* board = HandleGameplay::Instance.get();
    const float s = board->distance2items;
    // Before the pitch is measured there is no cell to count in.
    if (!(s > 0)) return 0;
    if (hit) {
        const pl::Vec2 c = hit.collider->gameObject()->position().xy();
        return static_cast<int32_t>(std::nearbyint(pl::Vec2::Distance(c, origin) / s)) - 1;
    }
    // Up to the board's outermost row or column in this direction, and one ring cell more.
    // Positions carry float noise from the layout, so "reaches the edge" allows a hair of it.
    const float slack = s * 1e-3f;
    const pl::Vec2 lo = board->minPoint, hi = board->maxPoint;
    for (int32_t step = 0; step < kMaxFreeCells; ++step) {
        const float reach = static_cast<float>(step) * s;
        bool edge = false;
        if (d == kUp) edge = origin.y + reach >= lo.y - slack;
        else if (d == kDown) edge = origin.y - reach <= hi.y + slack;
        else if (d == kRight) edge = origin.x + reach >= hi.x - slack;
        else edge = origin.x - reach <= lo.x + slack;
        if (edge) return step + 1;
    }
    return kMaxFreeCells;
}

KuvoItem* KuvoItem::Partner(const pl::RaycastHit2D& hit, bool checkHint) const {
    if (!hit) return nullptr;
    KuvoItem* other = hit.collider->gameObject()->GetComponent<KuvoItem>();
    if (!other || other->ID != ID) return nullptr;
    // In move mode only the start item answers; another tile of the picture just blocks.
    if (!checkHint && other != HandleGameplay::Instance->startItem.get()) return nullptr;
    return other;
}

bool KuvoItem::Linked(KuvoItem* partner, int32_t segments, bool checkHint, bool isSearch) {
    if (!checkHint) {
        Correct(segments);
        return true;
    }
    if (isSearch) {
        SetHint();
        partner->SetHint();
        HandleGameplay* board = HandleGameplay::Instance.get();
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
    const pl::Vec2 toStart = start->Center() - Center();
    for (pl::Vec2 d : MoveDirections(toStart)) {
        if (CheckLine1(d, false, false)) {
            // After the removal: the tiles just scored used the combo before this link.
            if (GameManager* gm = GameManager::Instance.get()) gm->Combo += 1;
            return;
        }
    }
    WrongLinkReaction(start);
}

bool KuvoItem::CheckLine1(pl::Vec2 d, bool checkHint, bool isSearch) {
    const HandleGameplay* board = HandleGameplay::Instance.get();
    const float s = board->distance2items;
    const pl::Vec2 p = Center();
    pointLine1 = 0;
    const pl::RaycastHit2D hit = pl::Physics2D::Raycast(p, d);
    pointLine1 = FreeCells(p, d, hit);
    if (KuvoItem* partner = Partner(hit, checkHint)) return Linked(partner, 1, checkHint, isSearch);
    if (pointLine1 <= 0) return false;

    Line1.clear();
    pl::Vec2 start;
    if (!checkHint) {
        // Two tiles of one row are joined only by a path that leaves the row first.
        start = board->startItem->Center();
        if (Horizontal(d) && start.y == p.y) return false;
        if (!Horizontal(d) && start.x == p.x) return false;
    }
    for (int32_t m = 1; m <= pointLine1; ++m) Line1.push_back(p + d * (static_cast<float>(m) * s));

    if (checkHint) {
        if (Horizontal(d)) return CheckLine2(kUp, true, isSearch) || CheckLine2(kDown, true, isSearch);
        return CheckLine2(kRight, true, isSearch) || CheckLine2(kLeft, true, isSearch);
    }
    const pl::Vec2 d2 = Horizontal(d) ? (start.y > p.y ? kUp : kDown) : (start.x > p.x ? kRight : kLeft);
    return CheckLine2(d2, false, isSearch);
}

bool KuvoItem::CheckLine2(pl::Vec2 d2, bool checkHint, bool isSearch) {
    const HandleGameplay* board = HandleGameplay::Instance.get();
    const float s = board->distance2items;
    for (size_t n = 0; n < Line1.size(); ++n) {
        const pl::Vec2 q = Line1[n];
        point1 = q;
        pointLine2 = 0;
        const pl::RaycastHit2D hit = pl::Physics2D::Raycast(q, d2);
        pointLine2 = FreeCells(q, d2, hit);
        if (KuvoItem* partner = Partner(hit, checkHint)) return Linked(partner, 2, checkHint, isSearch);
        if (pointLine2 <= 0) continue;

        Line2.clear();
        for (int32_t m = 1; m <= pointLine2; ++m) Line2.push_back(q + d2 * (static_cast<float>(m) * s));

        if (checkHint) {
            // Both turns from here; if neither links, the next first-segment cell is tried,
            // exactly as in move mode, so the pair test misses no linkable partner.
            const bool found = Horizontal(d2) ? CheckLine3(kUp, true, isSearch) || CheckLine3(kDown, true, isSearch)
                                              : CheckLine3(kRight, true, isSearch) || CheckLine3(kLeft, true, isSearch);
            if (found) return true;
            continue;
        }
        const pl::Vec2 start = board->startItem->Center();
        const pl::Vec2 d3 = Horizontal(d2) ? (q.y < start.y ? kUp : kDown) : (q.x < start.x ? kRight : kLeft);
        if (CheckLine3(d3, false, isSearch)) return true;
    }
    return false;
}

bool KuvoItem::CheckLine3(pl::Vec2 d3, bool checkHint, bool isSearch) {
    for (size_t n = 0; n < Line2.size(); ++n) {
        const pl::Vec2 r = Line2[n];
        point2 = r;
        const pl::RaycastHit2D hit = pl::Physics2D::Raycast(r, d3);
        if (KuvoItem* partner = Partner(hit, checkHint)) return Linked(partner, 3, checkHint, isSearch);
    }
    return false;
}

}  // namespace pairlink

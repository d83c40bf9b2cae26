#include "platform/physics/ColliderGrid2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace pl {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Contains(const ColliderGrid2D::Box& b, Vec2 p) {
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
}

// The layer and switch are read at query time, so a change to either shows at once.
bool Accepts(const ColliderGrid2D::Box& b, int layerMask) {
    const GameObject* o = b.collider->gameObject();
    if (!o || !b.collider->isActiveAndEnabled()) return false;
    if (o->layer < 0 || o->layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> o->layer) & 1u;
}

Vec2 Centre(const ColliderGrid2D::Box& b) { return (b.min + b.max) * 0.5f; }

}  // namespace

struct ColliderGrid2D::Ray {
    Vec2 origin, dir, inv;
    float length = 0;
    bool valid = false;

    Ray(Vec2 o, Vec2 d, float distance) : origin(o) {
        float len = d.Length();
        if (!Finite(o) || !(len > 0) || !std::isfinite(len) || !(distance >= 0)) return;
        dir = d / len;
        inv = {dir.x != 0 ? 1 / dir.x : kInf, dir.y != 0 ? 1 / dir.y : kInf};
        length = distance;
        valid = true;
    }

    // Where the ray enters b, or false when it misses, starts inside, or b lies too far.
    bool Enter(const Box& b, float& t, Vec2& normal) const {
        float lo = -kInf, hi = kInf;
        if (dir.x != 0) {
            float a = (b.min.x - origin.x) * inv.x, c = (b.max.x - origin.x) * inv.x;
            lo = std::min(a, c);
            hi = std::max(a, c);
            normal = {dir.x > 0 ? -1.f : 1.f, 0};
        } else if (origin.x < b.min.x || origin.x > b.max.x) {
            return false;
        }
        if (dir.y != 0) {
            float a = (b.min.y - origin.y) * inv.y, c = (b.max.y - origin.y) * inv.y;
            float ylo = std::min(a, c);
            if (ylo > lo) {
                lo = ylo;
                normal = {0, dir.y > 0 ? -1.f : 1.f};
            }
            hi = std::min(hi, std::max(a, c));
        } else if (origin.y < b.min.y || origin.y > b.max.y) {
            return false;
        }
        // lo <= 0 <= hi is exactly an origin inside b or on its edge; lo <= hi < 0 lies behind.
        if (lo > hi || lo <= 0 || lo > length) return false;
        t = lo;
        return true;
    }

    // How far a box's centre lies from the ray's line: the tie-break between equal entries.
    float Offset(const Box& b) const {
        Vec2 c = Centre(b) - origin;
        return std::fabs(dir.x * c.y - dir.y * c.x);
    }
};

struct ColliderGrid2D::Best {
    int index = -1;
    float t = 0;
    Vec2 normal{};
};

void ColliderGrid2D::Build(const std::vector<Box>& boxes) {
    boxes_.clear();
    for (const Box& b : boxes)
        if (Finite(b.min) && Finite(b.max)) boxes_.push_back(b);
    seen_.assign(boxes_.size(), 0);
    stamp_ = 0;
    cellStart_.clear();
    cellItems_.clear();
    nx_ = ny_ = 0;
    if (boxes_.empty()) return;

    Vec2 lo = boxes_[0].min, hi = boxes_[0].max;
    std::vector<float>& sizes = sizes_;
    sizes.clear();
    for (const Box& b : boxes_) {
        lo = {std::min(lo.x, b.min.x), std::min(lo.y, b.min.y)};
        hi = {std::max(hi.x, b.max.x), std::max(hi.y, b.max.y)};
        sizes.push_back(std::max(b.max.x - b.min.x, b.max.y - b.min.y));
    }
    auto mid = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), mid, sizes.end());
    Vec2 extent = hi - lo;
    double cell = *mid;
    if (!(cell > 0)) cell = std::max(extent.x, extent.y) / std::ceil(std::sqrt(double(boxes_.size())));
    if (!(cell > 0)) cell = 1;

    // A far-off box must not blow the grid up: cap the cells at a few per box.
    const double maxCells = std::max<double>(64, 4.0 * double(boxes_.size()));
    // The grid starts a quarter cell before the boxes: on a board whose tiles are one
    // cell wide, the tiles' edges then stay clear of the cell borders and every tile
    // falls in two cells a side, not three.
    double cx = 0, cy = 0;
    for (;;) {
        double lead = cell * 0.25, pad = cell * 1e-4;
        cx = std::max(1.0, std::ceil((extent.x + lead + pad) / cell));
        cy = std::max(1.0, std::ceil((extent.y + lead + pad) / cell));
        if (cx * cy <= maxCells) break;
        cell *= 1.5;
    }
    cell_ = static_cast<float>(cell);
    nx_ = static_cast<int>(cx);
    ny_ = static_cast<int>(cy);
    // Boxes are entered a little larger than they are, so that one touching a cell's edge
    // is found from both sides of it despite rounding.
    const float pad = cell_ * 1e-4f;
    min_ = lo - Vec2(cell_ * 0.25f, cell_ * 0.25f);
    max_ = min_ + Vec2(cell_ * float(nx_), cell_ * float(ny_));

    auto cellRange = [&](const Box& b, int& x0, int& x1, int& y0, int& y1) {
        auto at = [&](float v, float origin, int n) {
            return std::clamp(static_cast<int>(std::floor((v - origin) / cell_)), 0, n - 1);
        };
        x0 = at(b.min.x - pad, min_.x, nx_);
        x1 = at(b.max.x + pad, min_.x, nx_);
        y0 = at(b.min.y - pad, min_.y, ny_);
        y1 = at(b.max.y + pad, min_.y, ny_);
    };
    // Count each cell's entries, turn the counts into ends, then fill backwards so that
    // every cell's entries start where the previous cell's end.
    const size_t cells = static_cast<size_t>(nx_) * ny_;
    cellStart_.assign(cells + 1, 0);
    for (const Box& b : boxes_) {
        int x0, x1, y0, y1;
        cellRange(b, x0, x1, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<size_t>(y) * nx_ + x];
    }
    for (size_t i = 1; i < cells; ++i) cellStart_[i] += cellStart_[i - 1];
    cellStart_[cells] = cellStart_[cells - 1];
    cellItems_.resize(cellStart_[cells]);
    for (uint32_t i = static_cast<uint32_t>(boxes_.size()); i-- > 0;) {
        int x0, x1, y0, y1;
        cellRange(boxes_[i], x0, x1, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) cellItems_[--cellStart_[static_cast<size_t>(y) * nx_ + x]] = i;
    }
}

void ColliderGrid2D::Consider(const Ray& ray, uint32_t index, int layerMask, Best& best) const {
    const Box& b = boxes_[index];
    float t;
    Vec2 normal;
    if (!ray.Enter(b, t, normal)) return;
    if (best.index >= 0) {
        const Box& cur = boxes_[static_cast<size_t>(best.index)];
        if (t != best.t) {
            if (t > best.t) return;
        } else {
            float off = ray.Offset(b), curOff = ray.Offset(cur);
            if (off != curOff ? off > curOff : b.serial > cur.serial) return;
        }
    }
    if (!Accepts(b, layerMask)) return;
    best = {static_cast<int>(index), t, normal};
}

RaycastHit2D ColliderGrid2D::Result(const Ray& ray, const Best& best) const {
    if (best.index < 0) return {};
    RaycastHit2D hit;
    hit.collider = boxes_[static_cast<size_t>(best.index)].collider;
    hit.point = ray.origin + ray.dir * best.t;
    hit.normal = best.normal;
    hit.distance = best.t;
    hit.fraction = std::isfinite(ray.length) && ray.length > 0 ? best.t / ray.length : 0;
    return hit;
}

RaycastHit2D ColliderGrid2D::RaycastLinear(Vec2 origin, Vec2 direction, float distance,
                                           int layerMask) const {
    Ray ray(origin, direction, distance);
    if (!ray.valid) return {};
    Best best;
    for (uint32_t i = 0; i < boxes_.size(); ++i) Consider(ray, i, layerMask, best);
    return Result(ray, best);
}

RaycastHit2D ColliderGrid2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                     int layerMask) const {
    Ray ray(origin, direction, distance);
    if (!ray.valid || nx_ == 0) return {};

    // Clip the ray to the grid first: a cast from outside still finds the boxes, and an
    // unbounded one ends where it leaves the grid.
    float t0 = 0, t1 = ray.length;
    const float o[2] = {origin.x, origin.y}, d[2] = {ray.dir.x, ray.dir.y};
    const float inv[2] = {ray.inv.x, ray.inv.y}, lo[2] = {min_.x, min_.y}, hi[2] = {max_.x, max_.y};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (o[k] < lo[k] || o[k] > hi[k]) return {};
            continue;
        }
        float a = (lo[k] - o[k]) * inv[k], b = (hi[k] - o[k]) * inv[k];
        t0 = std::max(t0, std::min(a, b));
        t1 = std::min(t1, std::max(a, b));
    }
    if (t0 > t1) return {};

    Vec2 p = origin + ray.dir * t0;
    int ix = std::clamp(static_cast<int>(std::floor((p.x - min_.x) / cell_)), 0, nx_ - 1);
    int iy = std::clamp(static_cast<int>(std::floor((p.y - min_.y) / cell_)), 0, ny_ - 1);
    const int stepX = ray.dir.x > 0 ? 1 : (ray.dir.x < 0 ? -1 : 0);
    const int stepY = ray.dir.y > 0 ? 1 : (ray.dir.y < 0 ? -1 : 0);
    // Distance along the ray at which it leaves the current column or row; taken from the
    // cell's edge each time, so that it does not drift over a long cast.
    auto exitX = [&] {
        if (stepX == 0) return kInf;
        float edge = min_.x + cell_ * float(stepX > 0 ? ix + 1 : ix);
        return (edge - origin.x) * ray.inv.x;
    };
    auto exitY = [&] {
        if (stepY == 0) return kInf;
        float edge = min_.y + cell_ * float(stepY > 0 ? iy + 1 : iy);
        return (edge - origin.y) * ray.inv.y;
    };

    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    Best best;
    float tx = exitX(), ty = exitY();
    for (;;) {
        const size_t cell = static_cast<size_t>(iy) * nx_ + ix;
        for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            uint32_t i = cellItems_[k];
            if (seen_[i] == stamp_) continue;
            seen_[i] = stamp_;
            Consider(ray, i, layerMask, best);
        }
        float cellExit = std::min(tx, ty);
        // Every box met later is entered at or beyond this cell's exit.
        if (best.index >= 0 && best.t < cellExit) break;
        if (cellExit > t1) break;
        if (tx < ty) {
            ix += stepX;
            if (ix < 0 || ix >= nx_) break;
            tx = exitX();
        } else {
            iy += stepY;
            if (iy < 0 || iy >= ny_) break;
            ty = exitY();
        }
    }
    return Result(ray, best);
}

BoxCollider2D* ColliderGrid2D::OverlapPoint(Vec2 point, int layerMask) const {
    if (nx_ == 0 || !Finite(point)) return nullptr;
    if (point.x < min_.x || point.x > max_.x || point.y < min_.y || point.y > max_.y) return nullptr;
    int ix = std::clamp(static_cast<int>(std::floor((point.x - min_.x) / cell_)), 0, nx_ - 1);
    int iy = std::clamp(static_cast<int>(std::floor((point.y - min_.y) / cell_)), 0, ny_ - 1);
    const size_t cell = static_cast<size_t>(iy) * nx_ + ix;
    const Box* best = nullptr;
    float bestDist = 0;
    for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const Box& b = boxes_[cellItems_[k]];
        if (!Contains(b, point)) continue;
        float dist = Vec2::Distance(Centre(b), point);
        if (best && (dist != bestDist ? dist > bestDist : b.serial > best->serial)) continue;
        if (!Accepts(b, layerMask)) continue;
        best = &b;
        bestDist = dist;
    }
    return best ? best->collider : nullptr;
}

}  // namespace pl

#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace pl {

class BoxCollider2D;

// A uniform grid over world-space boxes. A cast walks the cells its ray crosses, nearest
// first, and stops at the first cell that ends beyond the best hit, so its cost follows
// the distance travelled rather than the number of boxes. The cell size is the median
// box size, grown if needed so that the grid never has more than a few cells per box.
class ColliderGrid2D {
public:
    struct Box {
        Vec2 min, max;
        BoxCollider2D* collider = nullptr;
        uint64_t serial = 0;  // creation order, the last tie-break
    };

    // Replaces the contents. Boxes with non-finite corners are left out.
    void Build(const std::vector<Box>& boxes);

    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const;
    // Same answer, found by testing every box.
    RaycastHit2D RaycastLinear(Vec2 origin, Vec2 direction, float distance, int layerMask) const;
    BoxCollider2D* OverlapPoint(Vec2 point, int layerMask) const;

    int boxCount() const { return static_cast<int>(boxes_.size()); }
    float cellSize() const { return cell_; }
    int columns() const { return nx_; }
    int rows() const { return ny_; }

private:
    struct Ray;
    struct Best;
    void Consider(const Ray& ray, uint32_t index, int layerMask, Best& best) const;
    RaycastHit2D Result(const Ray& ray, const Best& best) const;

    std::vector<Box> boxes_;
    Vec2 min_{}, max_{};  // the grid's bounds: every box, padded a little
    float cell_ = 1;
    int nx_ = 0, ny_ = 0;
    std::vector<uint32_t> cellStart_;  // per cell, where its entries begin in cellItems_
    std::vector<uint32_t> cellItems_;  // box indices, cell after cell
    std::vector<float> sizes_;            // scratch of Build
    mutable std::vector<uint32_t> seen_;  // per box, the last cast that tested it
    mutable uint32_t stamp_ = 0;
};

}  // namespace pl

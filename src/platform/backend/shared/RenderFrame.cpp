#include "platform/backend/shared/RenderFrame.h"

#include <cassert>

namespace pl::gfx {

void RenderFrame::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clipping = true;
}

uint16_t RenderFrame::Begin(int page, int vertexCount) {
    assert(vertexCount >= 0 && static_cast<uint32_t>(vertexCount) <= kMaxBatchVertices);
    const auto total = static_cast<uint32_t>(vertices.size());
    bool fresh = batches.empty() || batches.back().page != page || batches.back().clipped != clipping ||
                 total + static_cast<uint32_t>(vertexCount) - batches.back().vertexOffset > kMaxBatchVertices;
    if (fresh) batches.push_back({page, clipping, total, static_cast<uint32_t>(indices.size()), 0});
    return static_cast<uint16_t>(total - batches.back().vertexOffset);
}

void RenderFrame::Triangle(uint16_t a, uint16_t b, uint16_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batches.back().indexCount += 3;
}

void RenderFrame::QuadIndices(uint16_t first) {
    Triangle(first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2));
    Triangle(first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3));
}

}  // namespace pl::gfx

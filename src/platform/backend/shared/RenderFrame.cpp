/*
 * Collects a frame's vertices and indices in batches that can each be drawn with one call. A shape
 * calls Begin for its first index, pushes its vertices and then adds triangles, which count
 * towards the last batch. Indices are 16 bits wide and relative to their batch, so a frame can
 * hold more vertices than one batch can.
 */
#include "platform/backend/shared/RenderFrame.h"

#include <algorithm>
#include <cstring>

#include <cassert>

namespace pl::gfx {

// Keeps the vectors' capacity for the next frame and leaves clearColor as it was.
void RenderFrame::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clipping = true;
}

bool RenderFrame::SameAs(const RenderFrame& o) const {
    // The empty case is tested first because memcmp must not be given a null pointer, which an
    // empty vector's data may be. Batches are compared field by field below, as padding bytes
    // could differ.
    auto bytesEqual = [](const auto& a, const auto& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    return clearColor == o.clearColor && bytesEqual(vertices, o.vertices) && bytesEqual(indices, o.indices) &&
           batches.size() == o.batches.size() &&
           std::equal(batches.begin(), batches.end(), o.batches.begin(), [](const Batch& a, const Batch& b) {
               return a.page == b.page && a.clipped == b.clipped && a.vertexOffset == b.vertexOffset &&
                      a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
           });
}

void RenderFrame::CopyFrom(const RenderFrame& o) {
    vertices.assign(o.vertices.begin(), o.vertices.end());
    indices.assign(o.indices.begin(), o.indices.end());
    batches.assign(o.batches.begin(), o.batches.end());
    clearColor = o.clearColor;
    clipping = o.clipping;
}

uint16_t RenderFrame::Begin(int page, int vertexCount) {
    assert(vertexCount >= 0 && static_cast<uint32_t>(vertexCount) <= kMaxBatchVertices);
    const auto total = static_cast<uint32_t>(vertices.size());
    bool fresh = batches.empty() || batches.back().page != page || batches.back().clipped != clipping ||
                 total + static_cast<uint32_t>(vertexCount) - batches.back().vertexOffset > kMaxBatchVertices;
    if (fresh) batches.push_back({page, clipping, total, static_cast<uint32_t>(indices.size()), 0});
    // With a batch that starts at vertex 1000 and 1012 vertices so far, the next shape's first
    // index is 12; in a fresh batch it is 0.
    return static_cast<uint16_t>(total - batches.back().vertexOffset);
}

void RenderFrame::Triangle(uint16_t a, uint16_t b, uint16_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batches.back().indexCount += 3;
}

// Expects the four corners in order around the quad, as both triangles share the diagonal from the
// first to the third.
void RenderFrame::QuadIndices(uint16_t first) {
    Triangle(first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2));
    Triangle(first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3));
}

}  // namespace pl::gfx

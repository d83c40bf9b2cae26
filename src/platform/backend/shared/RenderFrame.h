#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace pl::gfx {

// One corner of a triangle: world position, texture position, colour and, for text, the
// distance-field edge and its softness (softness 0 means a plain textured vertex).
struct Vertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
    float sdfEdge, sdfSoft;
};

// A run of triangles drawn with one texture page in one draw call. Indices count from
// vertexOffset, so that a batch never needs more than 16-bit indices.
struct Batch {
    int page = 0;
    bool clipped = true;  // kept inside the letterboxed view, or drawn over the whole window
    uint32_t vertexOffset = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Everything one frame draws, ready for the GPU: built on the CPU, drawn by the backend.
class RenderFrame {
public:
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Batch> batches;
    Color clearColor;
    // Whether what is added next stays inside the letterboxed view (the usual case) or may
    // cover the bars beside it too (backdrops and dimmers that fill the whole view).
    bool clipping = true;

    void Clear();
    int drawCalls() const { return static_cast<int>(batches.size()); }
    // Whether the two frames put the same triangles on the screen.
    bool SameAs(const RenderFrame& other) const;
    // Becomes a copy of other, reusing its own room.
    void CopyFrom(const RenderFrame& other);

    // Room for `vertexCount` new vertices on `page` with the current clipping: joins the
    // current batch when it can,
    // starts a new one otherwise. Returns the batch-relative index of the first new vertex.
    uint16_t Begin(int page, int vertexCount);
    void Push(const Vertex& v) { vertices.push_back(v); }
    void Triangle(uint16_t a, uint16_t b, uint16_t c);
    // Two triangles over four vertices given in order around the quad.
    void QuadIndices(uint16_t first);

private:
    static constexpr uint32_t kMaxBatchVertices = 65535;
};

// Colour in 0..1 to bytes.
inline uint8_t ColorByte(float c) { return static_cast<uint8_t>(Clamp01(c) * 255.f + 0.5f); }

inline Vertex MakeVertex(Vec2 p, Vec2 uv, Color c, float sdfEdge = 0, float sdfSoft = 0) {
    return {p.x, p.y, uv.x, uv.y, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a), sdfEdge, sdfSoft};
}

}  // namespace pl::gfx

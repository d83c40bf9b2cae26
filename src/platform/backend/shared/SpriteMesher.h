#pragma once
#include "platform/core/Math.h"

namespace pl {
struct DrawItem;
}

namespace pl::gfx {

class AtlasLibrary;
class RenderFrame;
struct SpriteInfo;

// Turns a picture item into triangles: plain, aspect-kept, 9-slice (borders keep their
// pixel size, 100 canvas units per world unit), and cut by a horizontal, vertical or
// radial fill. A picture the atlases lack is a plain rectangle of the item's colour.
class SpriteMesher {
public:
    explicit SpriteMesher(AtlasLibrary& atlases) : atlases_(atlases) {}
    void Add(const DrawItem& item, RenderFrame& out);

    // Pixels of a 9-slice border per world unit (one canvas unit per pixel).
    static constexpr float kBorderWorldPerPixel = 0.01f;

private:
    struct Box { float x0, y0, x1, y1; };  // in the item's unit square, or in sprite fractions
    void Patch(const DrawItem& item, const SpriteInfo* s, Box local, Box frac, RenderFrame& out);
    void Sliced(const DrawItem& item, const SpriteInfo& s, Box local, RenderFrame& out);
    void Radial(const DrawItem& item, const SpriteInfo* s, Box local, RenderFrame& out);
    Vec2 Uv(const SpriteInfo* s, float fx, float fy) const;

    AtlasLibrary& atlases_;
};

}  // namespace pl::gfx

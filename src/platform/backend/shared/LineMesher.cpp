/*
 * Builds a line's triangles straight into a RenderFrame. Add first cleans the points and measures
 * the length along them, then pushes four vertices across the line at each point, and last joins
 * neighbouring points with triangles. Begin has to come before the pushes, because it picks the
 * batch and gives the index of the first vertex. The two member vectors are scratch space,
 * refilled on each call.
 */
#include "platform/backend/shared/LineMesher.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backend/shared/RenderFrame.h"
#include "platform/render/DrawList.h"

namespace pl::gfx {
namespace {

// Limits how far a corner is stretched: a right-angle turn needs 1 / cos 45°, about 1.41, and
// turns sharper than about 141° would need more than 3.
constexpr float kMaxMiter = 3;
constexpr size_t kMaxPoints = 16000;  // four corners per point must fit one batch

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

}  // namespace

void LineMesher::Add(const DrawItem& item, float pixelsPerWorld, RenderFrame& out) {
    // Drop repeated points: they have no direction.
    std::vector<Vec2>& pts = pts_;
    pts.clear();
    for (const Vec2& p : item.points)
        if (pts.empty() || Vec2::Distance(p, pts.back()) > 1e-6f) pts.push_back(p);
    if (pts.size() < 2 || pts.size() > kMaxPoints) return;
    if (item.startWidth <= 0 && item.endWidth <= 0) return;

    std::vector<float>& along = along_;
    along.assign(pts.size(), 0);
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
    const float total = along.back();
    const float feather = 1.f / std::max(1e-4f, pixelsPerWorld);

    auto segmentNormal = [&](size_t s) {
        Vec2 d = pts[s + 1] - pts[s];
        // Never divides by zero, because the points kept above lie more than 1e-6 apart.
        return Perp(d / d.Length());
    };
    const uint16_t first = out.Begin(page_, static_cast<int>(pts.size() * 4));
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 n;
        float miter = 1;
        if (i == 0) n = segmentNormal(0);
        else if (i + 1 == pts.size()) n = segmentNormal(i - 1);
        else {
            Vec2 a = segmentNormal(i - 1), b = segmentNormal(i);
            Vec2 sum = a + b;
            // The line doubles back on itself, so the normals cancel out and their sum has no
            // usable direction.
            if (sum.Length() < 1e-4f) n = b;
            else {
                n = sum / sum.Length();
                miter = std::min(kMaxMiter, 1.f / std::max(1e-4f, n.x * b.x + n.y * b.y));
            }
        }
        const float t = total > 0 ? along[i] / total : 0;
        const float width = Lerp(item.startWidth, item.endWidth, t);
        Color c = Mix(item.color, item.endColor, t);
        // Lines thinner than a pixel fade instead of vanishing in steps.
        if (width < feather) c.a *= width / feather;
        // The fade is one pixel wide and centred on the true edge. At 100 pixels per unit the
        // feather is 0.01, so a width of 0.05 is solid to 0.02 from the middle and clear at 0.03.
        const float core = std::max(0.f, width / 2 - feather / 2) * miter;
        const float outer = (std::max(width, feather) / 2 + feather / 2) * miter;
        Color edge = c;
        edge.a = 0;
        const Vec2 uv{u_, v_};
        out.Push(MakeVertex(pts[i] + n * outer, uv, edge));
        out.Push(MakeVertex(pts[i] + n * core, uv, c));
        out.Push(MakeVertex(pts[i] - n * core, uv, c));
        out.Push(MakeVertex(pts[i] - n * outer, uv, edge));
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const auto a = static_cast<uint16_t>(first + i * 4), b = static_cast<uint16_t>(a + 4);
        // Three bands join two points: fade, core, fade. With a 4 and b 8 the first band is the
        // triangles 4, 8, 9 and 4, 9, 5.
        for (uint16_t k = 0; k < 3; ++k) {
            out.Triangle(static_cast<uint16_t>(a + k), static_cast<uint16_t>(b + k), static_cast<uint16_t>(b + k + 1));
            out.Triangle(static_cast<uint16_t>(a + k), static_cast<uint16_t>(b + k + 1), static_cast<uint16_t>(a + k + 1));
        }
    }
}

}  // namespace pl::gfx

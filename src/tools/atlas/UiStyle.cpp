/*
 * Holds the shared drawing recipes for interface art: raised pieces, white glyphs, the padlock and
 * the star. Each one derives a few fields from a base shape by growing, shrinking or moving it,
 * then paints them back to front: shadow first, a wider rim, the main fill on top, and highlights
 * or shading last. The rim is a full grown shape that the fill must cover afterwards, so swapping
 * those steps would hide the face.
 */
#include "UiStyle.h"

#include <numbers>

namespace pl::atlas {

using namespace sdf;

void DrawRaised(Painter& p, const Raised& r) {
    // The lip is the face itself moved down, so once the face is painted over it only a strip up
    // to depth pixels high stays visible. Its gradient is moved by the same amount.
    const Sdf lip = Translate(r.face, {0, r.depth});
    const Sdf whole = Union(r.face, lip);
    p.Shadow(whole, {0, 3}, 4.5f, Hex(palette::shadow, r.shadowAlpha));
    p.Fill(Offset(whole, 1.5f), WithAlpha(r.rim, 0.85f));
    p.Fill(lip, Linear({0, r.top + r.depth}, r.lipTop, {0, r.bottom + r.depth}, r.lipBottom));
    p.Fill(r.face, Linear({0, r.top}, r.faceTop, {0, r.bottom}, r.faceBottom));
    // A thin light along the upper inside edge gives the face its bevel.
    const Sdf upperEdge = Subtract(Offset(r.face, -1.5f), Translate(Offset(r.face, -1.5f), {0, 3.5f}));
    // Taking away a copy moved 3.5 px down leaves a crescent along the top, at most 3.5 px thick
    // and 1.5 px inside the edge. The shade below uses the same trick with an upward move.
    p.Fill(upperEdge, Hex(palette::white, 0.9f), 0.8f);
    // A faint shade just above the lip rounds the face off at the bottom.
    const Sdf lowerEdge = Subtract(Offset(r.face, -1.0f), Translate(Offset(r.face, -1.0f), {0, -4.0f}));
    p.Fill(lowerEdge, WithAlpha(r.lipTop, 0.35f), 1.5f);
}

void DrawGlyph(Painter& p, const Sdf& glyph) {
    p.Shadow(glyph, {0, 3.5f}, 3.0f, Hex(palette::shadow, 0.35f));
    p.Fill(Offset(glyph, 2.5f), Hex(palette::ink, 0.55f), 0.6f);
    // The gradient's y range is fixed at 10 to 90, which suits glyphs on the 96 px icon canvas; a
    // glyph placed lower would take only the end colour.
    p.Fill(glyph, Linear({0, 10}, Hex(palette::white), {0, 90}, Hex(0xF3E9DA)));
}

void DrawPadlock(Painter& p, Vec2 c, float s) {
    const Sdf body = RoundedBox({c.x, c.y + 12 * s}, {31 * s, 25 * s}, 9 * s);
    // Running from pi to 0 wraps through the top of the circle, giving the upper half.
    const Sdf shackle = Arc({c.x, c.y - 12 * s}, 18 * s, std::numbers::pi_v<float>, 0.0f, 6 * s);
    // The legs go down to c.y, 13 * s below the top of the body. The body is painted after the
    // shackle and hides their round ends.
    const Sdf shackleFull = Union(shackle, Union(Capsule({c.x - 18 * s, c.y - 12 * s}, {c.x - 18 * s, c.y}, 6 * s),
                                                 Capsule({c.x + 18 * s, c.y - 12 * s}, {c.x + 18 * s, c.y}, 6 * s)));
    const Sdf all = Union(body, shackleFull);
    p.Shadow(all, {0, 3 * s}, 3.5f * s, Hex(palette::shadow, 0.4f));
    p.Fill(Offset(all, 2.5f * s), Hex(0x4E3A2A));
    p.Fill(shackleFull, Linear({0, c.y - 32 * s}, Hex(0xEEF2F6), {0, c.y + 4 * s}, Hex(palette::steelDeep)));
    p.Fill(body, Linear({0, c.y - 12 * s}, Hex(palette::gold), {0, c.y + 36 * s}, Hex(palette::goldDeep)));
    p.Fill(Intersect(Offset(body, -4 * s), RoundedBox({c.x, c.y - 2 * s}, {40 * s, 8 * s}, 0)),
           Hex(palette::white, 0.45f), 1.2f);
    const Sdf keyhole = Union(Circle({c.x, c.y + 8 * s}, 6.5f * s),
                              Polygon({{c.x - 4 * s, c.y + 10 * s}, {c.x + 4 * s, c.y + 10 * s},
                                       {c.x + 6 * s, c.y + 25 * s}, {c.x - 6 * s, c.y + 25 * s}}));
    p.Fill(keyhole, Hex(0x6B3F12));
}

void DrawStar(Painter& p, Vec2 c, float radius, bool lit) {
    // Built 4 px small and grown by 4 to round the points, so the reach stays at radius. A
    // five-pointed star extends a full radius up but only about 0.81 of it down, hence the small
    // shift downwards.
    const Sdf star = Offset(Star({c.x, c.y + radius * 0.06f}, radius - 4, radius * 0.46f, 5, 0), 4);
    p.Shadow(star, {0, 3}, 3.5f, Hex(palette::shadow, lit ? 0.32f : 0.18f));
    if (lit) {
        p.Fill(Offset(star, 3), Hex(palette::goldRim));
        p.Fill(star, Linear({0, c.y - radius}, Hex(0xFFF09A), {0, c.y + radius}, Hex(palette::goldDeep)));
        // The gloss is kept 5 px inside the star and bounded by a circle centred above and to the
        // left, so it falls on the upper points.
        p.Fill(Intersect(Offset(star, -5), Circle({c.x - radius * 0.3f, c.y - radius * 1.1f}, radius * 1.05f)),
               Hex(palette::white, 0.45f), 1.5f);
    } else {
        p.Fill(Offset(star, 3), Hex(0xA8998A));
        p.Fill(star, Linear({0, c.y - radius}, Hex(0xDCD2C4), {0, c.y + radius}, Hex(0xC2B6A6)));
        // A sunken look: shade under the top edge instead of a gloss.
        p.Fill(Subtract(Offset(star, -1), Translate(Offset(star, -1), {0, 4})), Hex(0x8A7A6A, 0.45f), 1.2f);
    }
}

}  // namespace pl::atlas

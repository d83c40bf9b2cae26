#pragma once
#include "Painter.h"

namespace pl::atlas {

// The one palette and the few drawing recipes that every piece of interface
// art shares, so tiles, buttons and panels read as one friendly family.
namespace palette {
constexpr uint32_t faceTop = 0xFFFDF6;
constexpr uint32_t faceBottom = 0xF6E6CC;
constexpr uint32_t lipTop = 0xE7B97F;
constexpr uint32_t lipBottom = 0xC48D55;
constexpr uint32_t rim = 0x9C6B43;
constexpr uint32_t shadow = 0x4A2C17;
constexpr uint32_t glow = 0xFFC93C;
constexpr uint32_t hint = 0x3FD0C0;
constexpr uint32_t buttonTop = 0xFFBE5C;
constexpr uint32_t buttonBottom = 0xFF9233;
constexpr uint32_t buttonLip = 0xD2651E;
constexpr uint32_t gold = 0xFFD43B;
constexpr uint32_t goldDeep = 0xF59F00;
constexpr uint32_t goldRim = 0xB86E00;
constexpr uint32_t steel = 0xB8C4CF;
constexpr uint32_t steelDeep = 0x6E7C8A;
constexpr uint32_t ink = 0x5B3A22;
constexpr uint32_t white = 0xFFFFFF;
}  // namespace palette

// A raised piece: a face on a darker lip `depth` pixels deep, a soft shadow
// below and a glossy light on the face's upper edge.
struct Raised {
    Sdf face;
    float depth = 8;
    Rgba faceTop, faceBottom, lipTop, lipBottom, rim;
    float top = 0, bottom = 128;  // y range of the gradients
    float shadowAlpha = 0.28f;
};

void DrawRaised(Painter& p, const Raised& r);

// A white interface glyph with a soft shadow and a thin warm rim, readable on
// any button colour.
void DrawGlyph(Painter& p, const Sdf& glyph);

// The padlock used on locked tiles and locked levels; `scale` 1 fills about
// 64 x 76 pixels around `centre`.
void DrawPadlock(Painter& p, Vec2 centre, float scale);

// A gold star with rim and gloss, or its empty grey slot.
void DrawStar(Painter& p, Vec2 centre, float radius, bool lit);

}  // namespace pl::atlas

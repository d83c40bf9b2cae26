/*
 * Composes the interface glyphs as distance fields and renders them to square icon sprites. The
 * shape functions only describe geometry, in pixels of the 96 px canvas; Icon then gives the glyph
 * a fresh image and DrawGlyph adds the shared shadow, rim and white fill. A gap or hole cut into a
 * glyph narrower than about 5 px is therefore filled by the 2.5 px rim growing in from both sides,
 * and shows as a dark line.
 */
#include "UiArt.h"

#include <cmath>
#include <numbers>

#include "UiStyle.h"

namespace pl::atlas {

namespace {

using namespace sdf;
constexpr float pi = std::numbers::pi_v<float>;
// Two pixels above the middle of the canvas; DrawGlyph drops its shadow 3.5 px downwards.
constexpr Vec2 c{48, 46};

// A filled arrow head pointing along `angle` with its tip at `tip`.
Sdf ArrowHead(Vec2 tip, float angle, float length, float halfWidth) {
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const Vec2 side{-dir.y, dir.x};
    const Vec2 base = tip - dir * length;
    // The triangle is drawn 2 px short at the tip and sides, then grown by 2 px to round its
    // corners, so the rounded point lands exactly on tip.
    return Offset(Polygon({tip - dir * 2, base + side * (halfWidth - 2), base - side * (halfWidth - 2)}), 2);
}

// A circular arrow: an arc and a head at its clockwise end.
Sdf CircularArrow(Vec2 centre, float radius, float from, float to, float halfWidth) {
    const Vec2 end{centre.x + radius * std::cos(to), centre.y + radius * std::sin(to)};
    const float tangent = to + pi / 2;  // clockwise on screen
    // The tip lies 12 px past the arc's end and the head is 22 px long, so its base sits 10 px
    // back over the stroke and the two join without a gap.
    const Sdf head = ArrowHead(end + Vec2{std::cos(tangent), std::sin(tangent)} * 12, tangent, 22, 17);
    return Union(Arc(centre, radius, from, to, halfWidth), head);
}

Sdf Bulb() {
    const Sdf glass = Union(Circle({48, 38}, 24), Polygon({{33, 52}, {63, 52}, {58, 66}, {38, 66}}));
    // The bands cover y 67.5 to 74.5 and 75.5 to 82.5; the 1 px gap between them reads as a screw
    // thread.
    const Sdf base = Union({RoundedBox({48, 71}, {12, 3.5f}, 3.5f), RoundedBox({48, 79}, {10, 3.5f}, 3.5f),
                            Capsule({45, 85}, {51, 85}, 3)});
    std::vector<Sdf> rays;
    for (int i = -2; i <= 2; ++i) {
        // Five rays fan out about straight up, some 33 degrees apart. With their caps they start
        // 28 px from the bulb's centre, 4 px clear of the 24 px glass.
        const float a = -pi / 2 + i * pi / 5.5f;
        const Vec2 d{std::cos(a), std::sin(a)};
        rays.push_back(Capsule(Vec2{48, 38} + d * 31, Vec2{48, 38} + d * 39, 3));
    }
    // Outline of the glass so the filament reads on white.
    const Sdf filament = Arc({48, 46}, 7, pi * 0.15f, pi * 0.85f, 2.2f);
    return Union(Subtract(Union(glass, base), filament), Union(std::move(rays)));
}

Sdf Swap() {
    // The second arrow's angles are the first's less pi, so it is the same arrow turned half
    // round. Each arc sweeps 135 degrees, leaving 45 degree gaps for the heads.
    return Union(CircularArrow(c, 28, pi * 1.05f, pi * 1.8f, 6.5f), CircularArrow(c, 28, pi * 0.05f, pi * 0.8f, 6.5f));
}

Sdf Pause() { return Union(RoundedBox({35, 46}, {9, 30}, 6), RoundedBox({61, 46}, {9, 30}, 6)); }

Sdf Play() { return Offset(Polygon({{32, 20}, {76, 46}, {32, 72}}), 5); }

Sdf Home() {
    const Sdf roof = Offset(Polygon({{48, 14}, {84, 46}, {12, 46}}), 3);
    const Sdf body = RoundedBox({48, 60}, {24, 20}, 4);
    const Sdf chimney = RoundedBox({68, 27}, {5, 8}, 2);
    // The door is cut after the parts are joined, and it ends at y 80 like the body, so it reaches
    // the floor.
    return Subtract(Union({roof, body, chimney}), RoundedBox({48, 68}, {7, 12}, 3));
}

// A near-full circle, open at the top, its head chasing round clockwise.
Sdf Restart() { return CircularArrow(c, 27, -pi / 2 + 0.55f, pi * 1.5f - 0.75f, 7); }

Sdf Next() {
    return Union(Offset(Polygon({{24, 22}, {58, 46}, {24, 70}}), 4), RoundedBox({68, 46}, {6, 26}, 4));
}

Sdf Music() {
    const Sdf heads = Union(Rotate(RoundedBox({31, 68}, {11, 8}, 8), {31, 68}, -0.4f),
                            Rotate(RoundedBox({67, 62}, {11, 8}, 8), {67, 62}, -0.4f));
    // The stems end at y 68 and 62, the centre heights of their heads, so they overlap whatever
    // the tilt of the heads.
    const Sdf stems = Union(RoundedBox({39, 44}, {3.5f, 24}, 2), RoundedBox({75, 38}, {3.5f, 24}, 2));
    const Sdf beam = Offset(Polygon({{36, 20}, {78, 12}, {78, 24}, {36, 32}}), 1.5f);
    return Union({heads, stems, beam});
}

Sdf Sound() {
    const Sdf speaker = Offset(Polygon({{16, 36}, {30, 36}, {48, 20}, {48, 72}, {30, 56}, {16, 56}}), 3);
    // Going from the negative to the positive angle sweeps through 0, to the right of the speaker.
    // Swapped angles would draw the long way round instead.
    return Union({speaker, Arc({50, 46}, 15, -pi / 4, pi / 4, 4.5f), Arc({50, 46}, 28, -pi / 3.5f, pi / 3.5f, 4.5f)});
}

Sdf Close() {
    return Rotate(Union(RoundedBox(c, {9, 34}, 8), RoundedBox(c, {34, 9}, 8)), c, pi / 4);
}

// The level list: a grid of four rounded squares.
Sdf Levels() {
    std::vector<Sdf> cells;
    // Centres 28 px apart with half sides of 10 leave 8 px between the cells.
    for (float dx : {-14.f, 14.f})
        for (float dy : {-14.f, 14.f}) cells.push_back(RoundedBox({c.x + dx, c.y + dy}, {10, 10}, 4));
    return Union(std::move(cells));
}

Image Icon(const Sdf& glyph) {
    Image image(iconSize, iconSize);
    Painter p(image);
    DrawGlyph(p, glyph);
    return image;
}

}  // namespace

std::vector<Sprite> BuildIcons() {
    return {
        {"ui/icon_hint", Icon(Bulb())},       {"ui/icon_swap", Icon(Swap())},
        {"ui/icon_pause", Icon(Pause())},     {"ui/icon_play", Icon(Play())},
        {"ui/icon_home", Icon(Home())},       {"ui/icon_restart", Icon(Restart())},
        {"ui/icon_next", Icon(Next())},       {"ui/icon_music", Icon(Music())},
        {"ui/icon_sound", Icon(Sound())},     {"ui/icon_close", Icon(Close())},
        {"ui/icon_levels", Icon(Levels())},
    };
}

}  // namespace pl::atlas

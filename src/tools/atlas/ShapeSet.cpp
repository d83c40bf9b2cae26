/*
 * Draws a set of bold emblems and returns them as numbered sprites. Emblems() describes the
 * pictures as data: a body field, a hue and sometimes a mark, composed from the sdf primitives and
 * the small shape helpers above it. BuildShapeSet walks that table in order and passes each entry
 * to DrawEmblem, which paints it in layers from back to front on a fresh image. The table position
 * becomes the sprite's name, so the order of entries is part of the output.
 */
#include "ShapeSet.h"

#include <cmath>
#include <numbers>

#include "EmojiSets.h"
#include "Painter.h"

namespace pl::atlas {

namespace {

using namespace sdf;
constexpr float pi = std::numbers::pi_v<float>;
constexpr Vec2 c{64, 62};

// Being unscoped, the values can be named bare in the table and passed straight to Hex; an enum
// class would need a cast in DrawEmblem.
enum Hue : uint32_t {
    Red = 0xE53935,
    Orange = 0xFB8C00,
    Yellow = 0xFDD835,
    Green = 0x43A047,
    Teal = 0x00ACC1,
    Blue = 0x1E88E5,
    Purple = 0x8E24AA,
    Pink = 0xEC407A,
    Navy = 0x303F9F,
    Brown = 0x8D6E63,
};

// An entry written with two values keeps an empty mark. DrawEmblem must test for that first,
// because calling an empty std::function throws.
struct Emblem {
    Sdf body;
    Hue hue;
    Sdf mark = nullptr;  // drawn in white on top of the body
};

// A rounded version of a shape of about the same size.
Sdf Soft(Sdf shape, float r) { return Offset(Offset(std::move(shape), -r), r); }

// r runs from the centre to a corner, so the shape reaches r up but only r / 2 down. Centred at y
// 72 with r 56 it spans y 16 to 100.
Sdf Triangle(Vec2 centre, float r) { return RegularPolygon(centre, r, 3, 0); }

Sdf Teardrop() {
    const Vec2 centre{64, 78};
    const float r = 34;
    // The polygon's side corners are the points where lines from the tip touch the circle, so the
    // outline has no kink. The tip is 68 px above the centre, twice the radius, which puts them 60
    // degrees off vertical: 34 * sin 60 = 29.4 across and 34 * cos 60 = 17 up, at y 61.
    return Union(Circle(centre, r), Polygon({{64, 10}, {64 + 29.4f, 61}, centre, {64 - 29.4f, 61}}));
}

// Places count circles evenly round the centre, the first at angle start; -pi / 2 puts it on top.
// The ratio of distance to r decides the look: 3 petals at distance 22 with r 22 all meet in the
// middle, while distance 30 with r 19 leaves separate dots, their centres 52 px apart.
Sdf Petals(Vec2 centre, int count, float distance, float r, float start) {
    std::vector<Sdf> parts;
    for (int i = 0; i < count; ++i) {
        const float a = start + 2 * pi * i / count;
        parts.push_back(Circle({centre.x + distance * std::cos(a), centre.y + distance * std::sin(a)}, r));
    }
    return Union(std::move(parts));
}

Sdf Gear() {
    std::vector<Sdf> parts{Circle(c, 36)};
    for (int i = 0; i < 8; ++i) {
        // Each tooth is built at the top and then turned about c. It spans 30 to 54 px from the
        // centre, so its foot sinks 6 px into the 36 px disc and no gap opens at the curve.
        parts.push_back(Rotate(RoundedBox({c.x, c.y - 42}, {9, 12}, 3), c, 2 * pi * i / 8));
    }
    return Subtract(Union(std::move(parts)), Circle(c, 14));
}

Sdf Sun() {
    std::vector<Sdf> parts{Circle(c, 27)};
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * pi * i / 8;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // With its round cap a ray starts 33 px from the centre, leaving a 6 px gap to the 27 px
        // disc, and ends at 56.
        parts.push_back(Capsule(c + dir * 39, c + dir * 50, 6));
    }
    return Union(std::move(parts));
}

Sdf Leaf() {
    // Two circles of radius 54 with centres 60 px apart overlap in an upright lens 48 px wide with
    // pointed ends. The eighth turn clockwise then moves its lower end to the bottom left, where
    // the stem begins.
    const Sdf lens = Intersect(Circle({c.x + 30, c.y - 4}, 54), Circle({c.x - 30, c.y - 4}, 54));
    return Union(Rotate(lens, c, pi / 4), Capsule({c.x - 26, c.y + 26}, {c.x - 42, c.y + 44}, 5));
}

// At most five shapes share a colour, and shapes of one outline never do: the navy hexagon
// and the shield, the red circle, target and octagon, and the square with and without a
// hole, the clover and the three dots each differ in colour, and only three orange shapes
// are left.
std::vector<Emblem> Emblems() {
    const Sdf plus = Union(RoundedBox(c, {15, 46}, 6), RoundedBox(c, {46, 15}, 6));
    const Sdf triUp = Triangle({64, 72}, 56);
    const Sdf starUp = Triangle({64, 64}, 56);
    // Half a turn about the triangle's own centre gives its mirror partner, so the two together
    // form an even six-pointed star. Turning triUp about this point would not, as its centre is at
    // y 72.
    const Sdf starDown = Rotate(starUp, {64, 64}, pi);
    const Sdf heartUp = Rotate(Heart({64, 58}, 46), {64, 58}, pi);
    // Named because its mark is cut from it: the body shrunk by 7 px, kept only below the diagonal
    // from (0, 0) to (128, 128). That line crosses the pill at right angles near its middle, so
    // the lower left half turns white.
    const Sdf pill = Capsule({36, 90}, {92, 34}, 25);
    // An entry's index becomes its sprite name, so inserting or reordering renames the pictures
    // after it. Nothing here checks the length against shapeCount, so the two must be changed
    // together.
    return {
        {Circle(c, 48), Red},
        {RoundedBox(c, {43, 43}, 9), Blue},
        {Soft(triUp, 6), Green},
        {Soft(Star({64, 66}, 56, 24, 5, 0), 3), Yellow},
        {Heart({64, 64}, 50), Pink},
        {Soft(Polygon({{64, 8}, {116, 62}, {64, 116}, {12, 62}}), 5), Purple},
        {plus, Orange},
        {Outline(Circle(c, 36), 13), Teal},
        {Soft(RegularPolygon(c, 52, 6, pi / 6), 4), Navy},
        {Subtract(Circle(c, 48), Circle({c.x + 22, c.y - 12}, 40)), Yellow},
        {Union(RoundedBox({44, 62}, {30, 15}, 4), Soft(Polygon({{60, 12}, {114, 62}, {60, 112}}), 4)), Green},
        {Rotate(Union(RoundedBox(c, {12, 50}, 6), RoundedBox(c, {50, 12}, 6)), c, pi / 4), Red},
        {Soft(RegularPolygon({64, 66}, 54, 5, 0), 5), Orange},
        {Teardrop(), Blue},
        {Soft(Polygon({{74, 6}, {32, 70}, {60, 70}, {48, 122}, {98, 52}, {70, 52}, {86, 6}}), 2), Yellow},
        {Union(Petals({64, 52}, 3, 22, 22, -pi / 2), Capsule({64, 60}, {70, 114}, 6)), Green},
        {Subtract(Union(Petals(c, 6, 30, 20, 0), Circle(c, 30)), Circle(c, 11)), Pink},
        {Intersect(Circle({64, 84}, 54), RoundedBox({64, 54}, {60, 30}, 0)), Purple},
        {Subtract(RoundedBox(c, {44, 44}, 11), RoundedBox(c, {22, 22}, 5)), Brown},
        {Subtract(Soft(triUp, 6), Triangle({64, 78}, 24)), Teal},
        {Soft(Star(c, 55, 17, 4, 0), 2), Blue},
        {Soft(Union(starUp, starDown), 3), Red},
        {Union(Circle({38, 62}, 23), Circle({90, 62}, 23)), Purple},
        {Petals({64, 68}, 3, 30, 19, -pi / 2), Navy},
        {Soft(Union(Polygon({{18, 14}, {110, 14}, {64, 64}}), Polygon({{64, 60}, {110, 110}, {18, 110}})), 5), Orange},
        {Soft(Polygon({{64, 20}, {116, 76}, {96, 96}, {64, 60}, {32, 96}, {12, 76}}), 4), Blue},
        {Gear(), Teal},
        {Sun(), Yellow},
        {Union({Circle({42, 72}, 22), Circle({66, 54}, 28), Circle({90, 70}, 22),
                RoundedBox({66, 80}, {44, 14}, 14)}),
         Blue},
        {Subtract(Union(Soft(Polygon({{64, 10}, {118, 58}, {10, 58}}), 4), RoundedBox({64, 80}, {38, 34}, 4)),
                  RoundedBox({64, 100}, {11, 18}, 4)),
         Red},
        {Circle(c, 48), Pink, Union(Outline(Circle(c, 30), 6), Circle(c, 11))},
        {Soft(Polygon({{20, 16}, {108, 16}, {106, 62}, {92, 90}, {64, 116}, {36, 90}, {22, 62}}), 5), Teal},
        {Soft(Polygon({{14, 100}, {14, 30}, {40, 60}, {64, 18}, {88, 60}, {114, 30}, {114, 100}}), 4), Yellow},
        {Union(heartUp, Soft(Polygon({{64, 72}, {44, 116}, {84, 116}}), 3)), Purple},
        {Leaf(), Green, Capsule({c.x - 20, c.y + 20}, {c.x + 22, c.y - 22}, 3)},
        {pill, Pink, Intersect(Offset(pill, -7), Polygon({{0, 128}, {0, 0}, {128, 128}}))},
        {Union(RoundedBox({64, 36}, {50, 18}, 6), RoundedBox({64, 74}, {18, 38}, 6)), Purple},
        {Soft(Polygon({{44, 22}, {118, 22}, {84, 102}, {10, 102}}), 5), Pink},
        {Union(RoundedBox({64, 42}, {48, 15}, 7), RoundedBox({64, 84}, {48, 15}, 7)), Teal},
        {Soft(RegularPolygon(c, 52, 8, pi / 8), 3), Brown, RoundedBox(c, {32, 9}, 4)},
    };
}

// Order matters, as later layers cover earlier ones: shadow, dark rim, body, gloss, then the mark.
// The rim is the whole body grown by 3.5 px, of which the body fill leaves only the border
// showing. The gloss is held 6 px inside the body and ends at the lower edge of a large circle, no
// lower than y = -70 + 140 = 70.
Image DrawEmblem(const Emblem& e) {
    Image image(pictureSize, pictureSize);
    Painter p(image);
    const Rgba base = Hex(e.hue);
    const Rgba ink = Mix(base, Hex(0x1A1A2E), 0.55f);
    p.Shadow(e.body, {0, 4}, 4, Hex(0x2B1B10, 0.30f));
    // A dark rim keeps even yellow readable on a pale tile.
    p.Fill(Offset(e.body, 3.5f), ink);
    p.Fill(e.body, Linear({0, 12}, Mix(base, Hex(0xFFFFFF), 0.28f), {0, 116}, Mix(base, Hex(0x000000), 0.12f)));
    // Glossy highlight on the upper part of the body.
    p.Fill(Intersect(Offset(e.body, -6), Circle({40, -70}, 140)), Hex(0xFFFFFF, 0.28f), 1.5f);
    if (e.mark) {
        // The mark gets its own border in the same ink as the body's rim, which parts the
        // near-white fill from light bodies.
        p.Fill(Offset(e.mark, 2.5f), ink);
        p.Fill(e.mark, Hex(0xFFFDF6));
    }
    return image;
}

}  // namespace

std::vector<Sprite> BuildShapeSet() {
    std::vector<Sprite> out;
    const auto emblems = Emblems();
    for (size_t i = 0; i < emblems.size(); ++i) {
        // The remaining Sprite fields keep their defaults, so these are plain pictures without a
        // 9-slice border.
        out.push_back({"shapes/" + std::to_string(i), DrawEmblem(emblems[i])});
    }
    return out;
}

}  // namespace pl::atlas

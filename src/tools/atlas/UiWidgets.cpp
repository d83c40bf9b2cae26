/*
 * Draws the interface's widgets in code and returns them as named sprites. A drawing function
 * makes an Image, lays distance-field shapes on it through a Painter from back to front, and hands
 * it over; BuildWidgetArt adds the names and, for pieces that stretch, the nine-slice cuts. Order
 * matters within a picture, since a later fill lies over the earlier ones. The functions share no
 * state, but the buttons and the map node both go through DrawRaised and so get the same
 * face-and-lip build.
 */
#include "UiArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "UiStyle.h"

namespace pl::atlas {

namespace {

using namespace sdf;
constexpr float pi = std::numbers::pi_v<float>;

constexpr int buttonWidth = 192;
constexpr int buttonHeight = 96;
constexpr float buttonDepth = 8;

// Unpressed, the face spans y 8 to 76 and a lip of 8 ends at 84; pressed by 5, the face spans 13
// to 81 and a lip of 3 ends at 84 again. Keep pressedBy below buttonDepth, or no lip is left.
Raised ButtonLook(float pressedBy) {
    Raised r;
    // The pressed face sinks into its lip: same bottom edge, shallower lip.
    r.face = RoundedBox({96, 42 + pressedBy}, {88, 34}, 34);
    r.depth = buttonDepth - pressedBy;
    r.faceTop = Hex(palette::buttonTop);
    r.faceBottom = Hex(palette::buttonBottom);
    r.lipTop = Hex(palette::buttonLip);
    r.lipBottom = Mix(Hex(palette::buttonLip), Hex(0x000000), 0.15f);
    r.rim = Hex(0x9C4A12);
    // The face's top and bottom edges, 42 minus and plus 34, so they must change along with the
    // box above.
    r.top = 8 + pressedBy;
    r.bottom = 76 + pressedBy;
    return r;
}

// `off`: a switched-off toggle, pressed in and drained of its orange, so it reads as off at a
// glance rather than as a button caught mid-press.
Image Button(bool pressed, bool off = false) {
    Image image(buttonWidth, buttonHeight);
    Painter p(image);
    const float sink = pressed ? 5.0f : 0.0f;
    Raised look = ButtonLook(sink);
    if (pressed) {
        look.faceTop = Mix(look.faceTop, Hex(palette::buttonBottom), 0.5f);
        look.shadowAlpha = 0.18f;
    }
    // Comes after the pressed block so that the greys replace its orange, while the weaker shadow
    // set there stays.
    if (off) {
        look.faceTop = Hex(0xCFC6BC);
        look.faceBottom = Hex(0xB3A89C);
        look.lipTop = Hex(0x8F8276);
        look.lipBottom = Mix(Hex(0x8F8276), Hex(0x000000), 0.15f);
        look.rim = Hex(0x6E6258);
    }
    DrawRaised(p, look);
    // A soft gloss band across the upper half of the pill.
    const Sdf gloss = Intersect(Offset(look.face, -6), Translate(look.face, {0, -30 + sink * 0.0f}));
    // The band is the face shrunk by 6 and cut by the face moved up 30: unpressed, that leaves y
    // 14 to 46.
    p.Fill(gloss, Hex(palette::white, pressed ? 0.18f : 0.32f), 2.0f);
    return image;
}

Image Panel() {
    constexpr int size = 192;
    Image image(size, size);
    Painter p(image);
    // The body spans y 12 to 172 and its inset by 8 spans 20 to 164. The two gradients below start
    // and end on those edges, so resize them together.
    const Sdf body = RoundedBox({96, 92}, {82, 80}, 36);
    p.Shadow(body, {0, 6}, 8, Hex(palette::shadow, 0.32f));
    p.Fill(Offset(body, 2), Hex(0xC99B66));
    p.Fill(body, Linear({0, 12}, Hex(0xFFF3DF), {0, 172}, Hex(0xF7E2C2)));
    p.Fill(Offset(body, -8), Linear({0, 20}, Hex(0xFFFCF5), {0, 164}, Hex(0xFFF4E2)));
    p.Fill(Outline(Offset(body, -8), 1.0f), Hex(0xE8C99C, 0.9f));
    // Taking away the same shape moved down by 3 leaves a thin crescent along the top edge as a
    // highlight.
    p.Fill(Subtract(Offset(body, -1), Translate(Offset(body, -1), {0, 3})), Hex(palette::white, 0.8f), 0.8f);
    return image;
}

Image Star(bool lit) {
    Image image(iconSize, iconSize);
    Painter p(image);
    DrawStar(p, {48, 47}, 42, lit);
    return image;
}

Image Ring() {
    Image image(tileSize, tileSize);
    Painter p(image);
    // Plain and near-white so that the game can tint it and fill it radially.
    const Sdf ring = Outline(Circle({64, 64}, 52), 10);
    // The gradient covers the ring's full height: radius 52 plus 10 of outline is 62, so 2 to 126
    // around the centre at 64.
    p.Fill(ring, Linear({0, 2}, Hex(palette::white), {0, 126}, Hex(0xE9E4DC)));
    p.Fill(Outline(Circle({64, 64}, 52), 1.2f), Hex(palette::white, 0.7f), 0.8f);
    return image;
}

Image BarBackground() {
    Image image(96, 36);
    Painter p(image);
    const Sdf bar = RoundedBox({48, 18}, {45, 15}, 15);
    p.Fill(Offset(bar, 1.5f), Hex(palette::white, 0.7f));
    p.Fill(bar, Hex(0x6B4427, 0.45f));
    // Inner shadow under the top edge: the bar is a groove.
    p.Fill(Subtract(bar, Translate(bar, {0, 5})), Hex(0x3A2212, 0.35f), 2.0f);
    return image;
}

Image BarFill() {
    Image image(96, 28);
    Painter p(image);
    // The corner radius equals the half height, which makes the ends full half circles; the bar
    // spans y 2 to 26, as its gradient does.
    const Sdf bar = RoundedBox({48, 14}, {46, 12}, 12);
    p.Fill(bar, Linear({0, 2}, Hex(0xB7F07A), {0, 26}, Hex(0x4FB83A)));
    p.Fill(Intersect(Offset(bar, -3), RoundedBox({48, 8}, {46, 4}, 4)), Hex(palette::white, 0.5f), 1.5f);
    p.Fill(Outline(bar, 0.9f), Hex(0x2F7D24, 0.8f));
    return image;
}

Image Particle() {
    Image image(32, 32);
    Painter p(image);
    p.Fill(Circle({16, 16}, 6), Hex(palette::white, 0.55f), 9.0f);
    p.Fill(Circle({16, 16}, 3), Hex(palette::white, 1.0f), 3.0f);
    return image;
}

Image White() {
    Image image(8, 8);
    Painter p(image);
    // A distance that is negative everywhere puts each pixel deep inside the shape, so the fill
    // reaches the borders with no softened edge.
    p.Fill([](Vec2) { return -100.0f; }, Hex(palette::white));
    return image;
}

// The backdrop: a soft mint-to-peach wash with a faint dotted lattice and two
// wide light blooms. Shown stretched, so it keeps only gentle detail.
Image Background() {
    constexpr int w = 512, h = 288;
    Image image(w, h);
    Painter p(image);
    p.Fill([](Vec2) { return -1000.0f; }, Linear({0, 0}, Hex(0xCDEDE4), {0, h}, Hex(0xFCE3CB)));
    p.Fill(Circle({110, 60}, 150), Hex(0xFFFFFF, 0.22f), 80.0f);
    p.Fill(Circle({430, 250}, 170), Hex(0xFFD8B8, 0.28f), 90.0f);
    // A staggered lattice of small dots: the distance to the nearest one.
    constexpr float step = 32, dot = 4;
    const Sdf lattice = [](Vec2 q) {
        const int row = static_cast<int>(std::lround(q.y / step));
        float best = 1e9f;
        // The neighbouring rows count too, because the stagger can bring their dots closer. The
        // point (0, 17) rounds to row 1, whose nearest dot is about 21.9 away, but row 0 has one
        // 17 away, so the result is 17 - 4 = 13.
        for (int r = row - 1; r <= row + 1; ++r) {
            const float shift = (r & 1) ? step / 2 : 0;
            const float x = std::round((q.x - shift) / step) * step + shift;
            best = std::min(best, std::hypot(q.x - x, q.y - r * step) - dot);
        }
        return best;
    };
    p.Fill(lattice, Hex(palette::white, 0.30f), 1.0f);
    return image;
}

Image MapNode() {
    constexpr int size = 112;
    Image image(size, size);
    Painter p(image);
    Raised look;
    look.face = Circle({56, 50}, 44);
    look.depth = 8;
    look.faceTop = Hex(0xFFE17A);
    look.faceBottom = Hex(0xFFB83D);
    look.lipTop = Hex(0xE08A1E);
    look.lipBottom = Hex(0xB86812);
    look.rim = Hex(0x8F4E0C);
    look.top = 6;
    look.bottom = 94;
    DrawRaised(p, look);
    p.Fill(Outline(Circle({56, 50}, 36), 2.5f), Hex(palette::white, 0.75f));
    // Only the overlap of the two circles is lit, which puts the shine on the upper left of the
    // face.
    p.Fill(Intersect(Circle({56, 50}, 34), Circle({46, 8}, 40)), Hex(palette::white, 0.35f), 1.5f);
    return image;
}

Image LockLevel() {
    Image image(iconSize, iconSize);
    Painter p(image);
    DrawPadlock(p, {48, 46}, 1.05f);
    return image;
}

}  // namespace

std::vector<Sprite> BuildWidgetArt() {
    std::vector<Sprite> out;
    // The three button states can share one set of cuts because their images are the same size and
    // the lip ends at the same height in each.
    out.push_back(NineSlice("ui/button", Button(false), 44, 48, 44, 42));
    out.push_back(NineSlice("ui/button_pressed", Button(true), 44, 48, 44, 42));
    out.push_back(NineSlice("ui/button_off", Button(true, true), 44, 48, 44, 42));
    out.push_back(NineSlice("ui/panel", Panel(), 60, 64, 60, 60));
    out.push_back({"ui/star_on", Star(true)});
    out.push_back({"ui/star_off", Star(false)});
    out.push_back({"ui/ring", Ring()});
    out.push_back(NineSlice("ui/bar_bg", BarBackground(), 18, 17, 18, 17));
    out.push_back(NineSlice("ui/bar_fill", BarFill(), 14, 13, 14, 13));
    out.push_back({"ui/particle", Particle()});
    out.push_back({"ui/white", White()});
    out.push_back({"ui/bg", Background()});
    out.push_back({"ui/lock_level", LockLevel()});
    out.push_back({"ui/map_node", MapNode()});
    return out;
}

}  // namespace pl::atlas

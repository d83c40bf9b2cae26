#include "UiArt.h"

#include <cmath>
#include <numbers>

#include "UiStyle.h"

namespace pl::atlas {

namespace {

using namespace sdf;
constexpr float pi = std::numbers::pi_v<float>;

// The tile face: 112 x 106 with 18 px corners; the lip adds 8 px below.
const Sdf tileFace = RoundedBox({64, 59}, {56, 53}, 18);
constexpr float tileDepth = 8;
// 9-slice border: left, bottom, right, top. The bottom keeps the whole lip.
constexpr int tileBorderSide = 28;
constexpr int tileBorderBottom = 34;

Raised TileLook() {
    Raised r;
    r.face = tileFace;
    r.depth = tileDepth;
    r.faceTop = Hex(palette::faceTop);
    r.faceBottom = Hex(palette::faceBottom);
    r.lipTop = Hex(palette::lipTop);
    r.lipBottom = Hex(palette::lipBottom);
    r.rim = Hex(palette::rim);
    r.top = 6;
    r.bottom = 112;
    return r;
}

Sdf TileOutline() { return Union(tileFace, Translate(tileFace, {0, tileDepth})); }

Sprite TileSprite(std::string name, Image image) {
    return NineSlice(std::move(name), std::move(image), tileBorderSide, tileBorderBottom, tileBorderSide,
                     tileBorderSide);
}

Image Tile() {
    Image image(tileSize, tileSize);
    Painter p(image);
    DrawRaised(p, TileLook());
    return image;
}

Image TilePicked() {
    Image image(tileSize, tileSize);
    Painter p(image);
    const Sdf whole = TileOutline();
    // Warm halo first, so that the tile sits inside its glow.
    p.Fill(Offset(whole, 3.5f), Hex(palette::glow, 0.85f), 3.5f);
    Raised look = TileLook();
    look.faceTop = Hex(0xFFFBEA);
    look.faceBottom = Hex(0xFFE9B8);
    look.rim = Hex(0xE89A1A);
    DrawRaised(p, look);
    p.Fill(Outline(Offset(whole, 1.0f), 2.2f), Hex(0xFFB020));
    p.Fill(Outline(Offset(tileFace, -3.5f), 1.3f), Hex(palette::white, 0.9f));
    return image;
}

Image TileHint() {
    Image image(tileSize, tileSize);
    Painter p(image);
    const Sdf whole = TileOutline();
    p.Fill(Offset(whole, 3.0f), Hex(palette::hint, 0.55f), 3.5f);
    DrawRaised(p, TileLook());
    p.Fill(Outline(Offset(whole, 1.0f), 1.8f), Hex(palette::hint, 0.95f), 0.8f);
    p.Fill(Outline(Offset(tileFace, -4.0f), 2.5f), Hex(palette::hint, 0.35f), 2.0f);
    return image;
}

// Only the picked tile's halo, drawn over the tile: it follows the tile's rounded square.
Image TileGlow() {
    Image image(tileSize, tileSize);
    Painter p(image);
    const Sdf whole = TileOutline();
    p.Fill(Outline(Offset(whole, 2.0f), 3.0f), Hex(palette::glow, 0.75f), 3.0f);
    p.Fill(Outline(Offset(whole, 0.5f), 2.4f), Hex(0xFFB020));
    p.Fill(Outline(Offset(tileFace, -3.0f), 1.4f), Hex(palette::white, 0.8f));
    return image;
}

// One oval chain link along a direction, drawn as a metal loop.
Sdf ChainLink(Vec2 at, float angle, bool flat) {
    const Sdf loop = flat ? RoundedBox(at, {10, 3.2f}, 3.2f) : Outline(RoundedBox(at, {10.5f, 6.5f}, 6.5f), 2.8f);
    return Rotate(loop, at, angle);
}

Image Lock() {
    Image image(tileSize, tileSize);
    Painter p(image);
    // Two chains cross the face; a link every 14 px, alternating edge-on. The links over the
    // middle are left out: the player must still tell which picture is under the lock.
    std::vector<Sdf> links;
    for (int d = 0; d < 2; ++d) {
        const float angle = d == 0 ? pi / 4 : -pi / 4;
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        for (int i = -4; i <= 4; ++i) {
            if (std::abs(i) <= 1) continue;
            const Vec2 at = Vec2{64, 60} + dir * (i * 14.5f);
            links.push_back(ChainLink(at, angle, (i + 4 + d) % 2 == 1));
        }
    }
    const Sdf chains = Intersect(Union(std::move(links)), Offset(tileFace, -4));
    // A faint veil says the picture underneath is not available yet.
    p.Fill(Offset(tileFace, -2), Hex(0x7D8C9C, 0.22f));
    p.Shadow(chains, {0, 2}, 2, Hex(0x1E2830, 0.35f));
    p.Fill(Offset(chains, 1.3f), Hex(0x3C4650, 0.8f));
    p.Fill(chains, Linear({0, 10}, Hex(0xF2F5F8, 0.92f), {0, 114}, Hex(0x8895A3, 0.92f)));
    p.Fill(Intersect(chains, Translate(Offset(chains, -1.2f), {-1, -1})), Hex(palette::white, 0.45f));
    // The padlock hangs in the lower right corner; the explosion mark sits in the upper right.
    DrawPadlock(p, {95, 86}, 0.48f);
    return image;
}

Image Explosion() {
    constexpr int size = 56;
    Image image(size, size);
    Painter p(image);
    const Vec2 c{25, 32};
    const Sdf bomb = Union(Circle(c, 18), RoundedBox({c.x + 9, c.y - 15}, {6, 5}, 2));
    const Sdf bombTilted = Rotate(bomb, c, pi / 7);
    p.Fill(Offset(bombTilted, 3), Hex(palette::white));
    p.Shadow(bombTilted, {0, 2}, 2.5f, Hex(palette::shadow, 0.35f));
    p.Fill(bombTilted, Radial({c.x - 6, c.y - 8}, 26, Hex(0x5A6478), Hex(0x1E2230)));
    p.Fill(Circle({c.x - 7, c.y - 7}, 5), Hex(palette::white, 0.65f), 2.0f);
    // The lit fuse: a short curve ending in a spark.
    const Sdf fuse = Arc({c.x + 22, c.y - 18}, 9, pi, pi * 1.55f, 1.8f);
    p.Fill(fuse, Hex(0x8A5A2B));
    const Vec2 spark{c.x + 19, c.y - 27};
    p.Fill(Circle(spark, 9), Hex(0xFFB300, 0.7f), 4.0f);
    p.Fill(Offset(Star(spark, 10, 4, 6, 0.2f), 0.8f), Hex(0xFF7A00));
    p.Fill(Offset(Star(spark, 6.5f, 2.5f, 6, 0.2f), 0.5f), Hex(0xFFF176));
    return image;
}

Image Empty() {
    Image image(tileSize, tileSize);
    Painter p(image);
    p.Fill(Offset(tileFace, 2), Hex(0x8A6A4A, 0.10f));
    p.Fill(Outline(Offset(tileFace, 1), 1.2f), Hex(palette::white, 0.35f));
    // A gentle inner shade at the top makes the cell read as a shallow well.
    p.Fill(Subtract(tileFace, Translate(tileFace, {0, 6})), Hex(0x5A3A22, 0.10f), 2.0f);
    return image;
}

Image Cursor() {
    Image image(tileSize, tileSize);
    Painter p(image);
    // Four corner brackets just outside the tile face.
    std::vector<Sdf> parts;
    const float x0 = 5, x1 = 123, y0 = 3, y1 = 123, len = 30, r = 4;
    const Vec2 corners[] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    for (Vec2 k : corners) {
        const float sx = k.x < 64 ? 1.0f : -1.0f;
        const float sy = k.y < 64 ? 1.0f : -1.0f;
        parts.push_back(Capsule(k, {k.x + sx * len, k.y}, r));
        parts.push_back(Capsule(k, {k.x, k.y + sy * len}, r));
    }
    const Sdf brackets = Union(std::move(parts));
    p.Fill(Offset(brackets, 1.5f), Hex(palette::hint, 0.6f), 3.0f);
    p.Fill(Offset(brackets, 1.5f), Hex(0x1F6E66));
    p.Fill(brackets, Hex(palette::white));
    return image;
}

}  // namespace

std::vector<Sprite> BuildTileArt() {
    std::vector<Sprite> out;
    out.push_back(TileSprite("ui/tile", Tile()));
    out.push_back(TileSprite("ui/tile_picked", TilePicked()));
    out.push_back(TileSprite("ui/tile_hint", TileHint()));
    out.push_back(TileSprite("ui/tile_glow", TileGlow()));
    out.push_back({"ui/lock", Lock()});
    out.push_back({"ui/explosion", Explosion()});
    out.push_back({"ui/empty", Empty()});
    // Sliced, so its corner brackets keep their length round a wide button.
    out.push_back(NineSlice("ui/cursor", Cursor(), 40, 40, 40, 40));
    return out;
}

}  // namespace pl::atlas

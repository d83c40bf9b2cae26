/*
 * Composes one picture, 1280 pixels wide, from sprites already held by the atlases. Interface
 * sprites are laid out before anything is drawn, because the sheet's height depends on where their
 * last row ends. Drawing then runs from back to front: page colour, mock screen, picture sets,
 * backing, interface sprites. The name lookup keeps pointers into the atlases, so these must stay
 * alive and unchanged until the sheet is returned.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Painter.h"

namespace pl::atlas {

namespace {

// Finds sprites by name across several atlases without owning them. When two atlases hold the same
// name, the later one wins.
class SpriteIndex {
public:
    explicit SpriteIndex(const std::vector<NamedAtlas>& atlases) {
        for (const NamedAtlas& a : atlases) {
            for (const Sprite& s : a.packer.Sprites()) byName[s.name] = &s;
        }
    }
    // Throws std::out_of_range for an unknown name, so a missing sprite stops the sheet instead of
    // leaving a hole.
    const Sprite& Get(const std::string& name) const { return *byName.at(name); }
    // Probes set/0, set/1 and so on up to the first gap: with 0, 1 and 3 present the result is 2.
    int Count(const std::string& set) const {
        int n = 0;
        while (byName.count(set + "/" + std::to_string(n))) ++n;
        return n;
    }
    // The map is sorted, so sprites come back in name order, whatever order they were packed in.
    std::vector<const Sprite*> WithPrefix(const std::string& prefix) const {
        std::vector<const Sprite*> out;
        for (const auto& [name, s] : byName) {
            if (name.rfind(prefix, 0) == 0) out.push_back(s);
        }
        return out;
    }

private:
    std::map<std::string, const Sprite*> byName;
};

void DrawScaled(Image& dst, const Image& src, int x, int y, int w, int h, float opacity = 1.0f) {
    if (w == src.Width() && h == src.Height()) {
        dst.Draw(src, x, y, opacity);
    } else {
        dst.Draw(src.Resized(w, h), x, y, opacity);
    }
}

// The game tints white sprites and fills rings radially; the mock shows both:
// pixels are multiplied by tint, and only those within `fill` of a clockwise
// turn from the top are kept.
void DrawTintedRing(Image& dst, const Image& src, int x, int y, int size, Rgba tint, float fill) {
    Image ring = src.Resized(size, size);
    const float c = size / 2.0f;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            Rgba& p = ring.At(i, j);
            // Taking the horizontal offset first puts zero at the top and makes the angle grow
            // clockwise. The right side gives 0.25; the left gives -0.25, which the next line
            // lifts to 0.75.
            float turn = std::atan2(i + 0.5f - c, c - (j + 0.5f)) / 6.2831853f;
            if (turn < 0) turn += 1.0f;
            // Pixels past the fill stay at a quarter of their strength. Colour is premultiplied,
            // so colour and alpha must shrink by the same factor.
            const float keep = turn <= fill ? 1.0f : 0.25f;
            p = {p.r * tint.r * keep, p.g * tint.g * keep, p.b * tint.b * keep, p.a * keep};
        }
    }
    dst.Draw(ring, x, y);
}

// The rectangle must lie inside src, since At does not check bounds; a negative size becomes zero.
Image SubImage(const Image& src, int x, int y, int w, int h) {
    Image out(std::max(w, 0), std::max(h, 0));
    for (int j = 0; j < out.Height(); ++j) {
        for (int i = 0; i < out.Width(); ++i) out.At(i, j) = src.At(x + i, y + j);
    }
    return out;
}

// Draws a sprite stretched to w x h the way the game's 9-slice images do.
void DrawNineSlice(Image& dst, const Sprite& s, int x, int y, int w, int h) {
    if (!s.nineSlice) return DrawScaled(dst, s.image, x, y, w, h);
    // Borders are stored left, bottom, right, top, while rows count from the top. With l = r = 20
    // and w = 940 the target columns cut at 0, 20, 920 and 940: corners keep their size and the
    // middle takes up the stretch.
    const int l = s.border[0], b = s.border[1], r = s.border[2], t = s.border[3];
    const int sw = s.image.Width(), sh = s.image.Height();
    const int srcX[] = {0, l, sw - r, sw}, dstX[] = {0, l, w - r, w};
    const int srcY[] = {0, t, sh - b, sh}, dstY[] = {0, t, h - b, h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int pw = dstX[col + 1] - dstX[col], ph = dstY[row + 1] - dstY[row];
            // A zero border gives an empty strip, and a target narrower than both borders gives a
            // negative middle; both are skipped.
            if (pw <= 0 || ph <= 0) continue;
            const Image piece = SubImage(s.image, srcX[col], srcY[row], srcX[col + 1] - srcX[col],
                                         srcY[row + 1] - srcY[row]);
            DrawScaled(dst, piece, x + dstX[col], y + dstY[row], pw, ph);
        }
    }
}

// Multiplies before dividing to keep precision in integers. At size 96 the picture's side is 96 *
// 84 / 128 = 63, and it starts 16 right and 9 down, so it sits above the tile's middle.
void DrawTileWithPicture(Image& dst, const SpriteIndex& idx, const std::string& tile, const Sprite& picture, int x,
                         int y, int size) {
    DrawScaled(dst, idx.Get(tile).image, x, y, size, size);
    const int inner = size * 84 / 128;
    DrawScaled(dst, picture.image, x + (size - inner) / 2, y + size * 52 / 128 - inner / 2 + 1, inner, inner);
}

// Later calls cover earlier ones, so a background must be drawn before what lies on it.
void DrawMockScreen(Image& sheet, const SpriteIndex& idx, int top) {
    constexpr int w = 1280, h = 720;
    DrawScaled(sheet, idx.Get("ui/bg").image, 0, top, w, h);
    // The heads-up bar: a panel with the clock bar, the stars and the combo ring.
    DrawNineSlice(sheet, idx.Get("ui/panel"), 170, top + 12, 940, 110);
    DrawNineSlice(sheet, idx.Get("ui/bar_bg"), 220, top + 48, 420, 36);
    DrawNineSlice(sheet, idx.Get("ui/bar_fill"), 224, top + 52, 280, 28);
    for (int i = 0; i < 3; ++i) {
        DrawScaled(sheet, idx.Get(i < 2 ? "ui/star_on" : "ui/star_off").image, 670 + i * 62, top + 36, 60, 60);
    }
    DrawTintedRing(sheet, idx.Get("ui/ring").image, 900, top + 28, 76, Hex(0xFF9F43), 0.7f);
    DrawScaled(sheet, idx.Get("ui/map_node").image, 1000, top + 28, 76, 76);

    // A board of 9 x 5 tiles showing every tile state.
    constexpr int cell = 96, cols = 9, rows = 5;
    const int bx = (w - cols * cell) / 2, by = top + 150;
    const int animals = idx.Count("animals");
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < cols; ++col) {
            const int i = r * cols + col;
            const int x = bx + col * cell, y = by + r * cell;
            if (i == 12 || i == 31) {
                DrawScaled(sheet, idx.Get("ui/empty").image, x, y, cell, cell);
                continue;
            }
            const std::string tile = i == 3 ? "ui/tile_picked" : (i == 22 || i == 26) ? "ui/tile_hint" : "ui/tile";
            // With 48 animals, a step of 7 shares no factor with the count, so no picture repeats
            // within the 45 cells. The set must hold at least one sprite, as its count is the
            // divisor.
            DrawTileWithPicture(sheet, idx, tile, idx.Get("animals/" + std::to_string((i * 7) % animals)), x, y, cell);
            if (i == 17) DrawScaled(sheet, idx.Get("ui/lock").image, x, y, cell, cell);
            if (i == 8 || i == 40) DrawScaled(sheet, idx.Get("ui/explosion").image, x + cell - 44, y, 44, 44);
            if (i == 29) DrawScaled(sheet, idx.Get("ui/cursor").image, x, y, cell, cell);
        }
    }
    // Buttons along the bottom, and round icon buttons on the left.
    DrawNineSlice(sheet, idx.Get("ui/button"), 420, top + 624, 210, 96);
    DrawScaled(sheet, idx.Get("ui/icon_hint").image, 492, top + 630, 64, 64);
    DrawNineSlice(sheet, idx.Get("ui/button_pressed"), 650, top + 624, 210, 96);
    DrawScaled(sheet, idx.Get("ui/icon_swap").image, 722, top + 635, 64, 64);
    const char* side[] = {"ui/icon_pause", "ui/icon_music", "ui/icon_sound"};
    for (int i = 0; i < 3; ++i) {
        DrawScaled(sheet, idx.Get("ui/map_node").image, 20, top + 160 + i * 110, 96, 96);
        DrawScaled(sheet, idx.Get(side[i]).image, 36, top + 172 + i * 110, 64, 64);
    }
    DrawScaled(sheet, idx.Get("ui/lock_level").image, 1170, top + 170, 80, 80);
    for (int i = 0; i < 6; ++i) {
        const Image& spark = idx.Get("ui/particle").image;
        // The sparks begin over cell 3 of the upper row, the picked tile, and climb in steps of 12
        // pixels that restart after three.
        DrawScaled(sheet, spark, bx + 3 * cell + 40 + i * 9, by + 30 - (i % 3) * 12, 24, 24);
    }
}

}  // namespace

Image RenderContactSheet(const std::vector<NamedAtlas>& atlases) {
    const SpriteIndex idx(atlases);
    constexpr int width = 1280, cell = 80, perRow = width / cell;
    const char* sets[] = {"animals", "food", "shapes"};
    int setRows = 0;
    // Rounds up to whole rows of 16: 48 pictures take 3 rows, 49 take 4.
    for (const char* s : sets) setRows += (idx.Count(s) + perRow - 1) / perRow;
    const auto ui = idx.WithPrefix("ui/");
    // Must agree with the set loop below, which adds 16 pixels after each of the three sets.
    const int uiTop = 720 + setRows * cell + 3 * 16;
    // Interface sprites flow in rows of 1280 px at their own size.
    int x = 8, y = 8, rowHeight = 0;
    std::vector<std::pair<int, int>> spots;
    for (const Sprite* s : ui) {
        // The drawing loop at the end must use these same caps, or sprites would outgrow their
        // spots.
        const int sw = std::min(s->image.Width(), 512), sh = std::min(s->image.Height(), 288);
        // Widths are capped at 512, so a sprite always fits on a fresh row and one wrap is enough.
        if (x + sw > width - 8) {
            x = 8;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        spots.push_back({x, y});
        x += sw + 12;
        rowHeight = std::max(rowHeight, sh);
    }
    Image sheet(width, uiTop + y + rowHeight + 16);
    Painter p(sheet);
    p.Fill([](Vec2) { return -1e6f; }, Hex(0xEFE6D8));
    DrawMockScreen(sheet, idx, 0);

    int top = 720 + 8;
    for (const char* s : sets) {
        const int n = idx.Count(s);
        for (int i = 0; i < n; ++i) {
            DrawTileWithPicture(sheet, idx, "ui/tile", idx.Get(std::string(s) + "/" + std::to_string(i)),
                                (i % perRow) * cell, top + (i / perRow) * cell, cell);
        }
        top += (n + perRow - 1) / perRow * cell + 16;
    }
    // A mid-grey backing shows white sprites and soft edges.
    p.Fill(sdf::RoundedBox({width / 2.0f, uiTop + (y + rowHeight + 8) / 2.0f},
                           {width / 2.0f - 2, (y + rowHeight + 8) / 2.0f}, 12),
           Hex(0x9C8F80));
    // The spots were filled in the order of ui, so one index serves both.
    for (size_t i = 0; i < ui.size(); ++i) {
        const Sprite& s = *ui[i];
        DrawScaled(sheet, s.image, spots[i].first, uiTop + spots[i].second, std::min(s.image.Width(), 512),
                   std::min(s.image.Height(), 288));
    }
    return sheet;
}

}  // namespace pl::atlas

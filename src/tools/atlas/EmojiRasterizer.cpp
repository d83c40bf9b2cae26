/*
 * Uses FreeType to turn one glyph of a colour bitmap font into a centred square picture. The
 * constructor opens the font and picks its size; Render loads a glyph into the face's single slot,
 * then copies, crops, scales and centres it. A failed start leaves face null, after which Has is
 * false and Render returns an empty image.
 */
#include "EmojiRasterizer.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace pl::atlas {

EmojiRasterizer::EmojiRasterizer(const std::string& fontPath) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        error = "FreeType could not start";
        return;
    }
    // Stored at once, so the destructor frees the library even when a later step fails.
    library = lib;
    FT_Face f = nullptr;
    if (FT_New_Face(lib, fontPath.c_str(), 0, &f) != 0) {
        error = "cannot open font " + fontPath;
        return;
    }
    // Colour bitmap fonts carry fixed strikes instead of outlines; take the first.
    if (f->num_fixed_sizes > 0 && FT_Select_Size(f, 0) != 0) {
        error = "cannot select a bitmap size in " + fontPath;
        FT_Done_Face(f);
        return;
    }
    face = f;
}

EmojiRasterizer::~EmojiRasterizer() {
    // The face belongs to the library, so it must go first.
    if (face) FT_Done_Face(static_cast<FT_Face>(face));
    if (library) FT_Done_FreeType(static_cast<FT_Library>(library));
}

bool EmojiRasterizer::Has(char32_t codepoint) const {
    // Glyph index 0 is FreeType's mark for a missing character.
    return face && FT_Get_Char_Index(static_cast<FT_Face>(face), codepoint) != 0;
}

Image EmojiRasterizer::Render(char32_t codepoint, int size, int content) const {
    if (!Has(codepoint)) return {};
    FT_Face f = static_cast<FT_Face>(face);
    if (FT_Load_Char(f, codepoint, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& bm = f->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0) return {};

    // The font stores premultiplied BGRA, which is what Image keeps, so only
    // the channel order changes here.
    Image glyph(static_cast<int>(bm.width), static_cast<int>(bm.rows));
    for (int y = 0; y < glyph.Height(); ++y) {
        // Rows lie pitch bytes apart, which may be more than width * 4.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < glyph.Width(); ++x) {
            const unsigned char* px = row + x * 4;
            glyph.At(x, y) = {px[2] / 255.0f, px[1] / 255.0f, px[0] / 255.0f, px[3] / 255.0f};
        }
    }
    const Image cropped = glyph.CropToContent(8.0f / 255.0f);
    if (cropped.Empty()) return {};
    // A 120 x 100 crop with content 116 becomes 116 x 97 and lands at (6, 15) in a 128 square. The
    // minimum of 1 keeps a very thin glyph from rounding to zero, for which Resized returns an
    // empty image.
    const float scale = static_cast<float>(content) / std::max(cropped.Width(), cropped.Height());
    const int w = std::max(1, static_cast<int>(std::lround(cropped.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(cropped.Height() * scale)));
    Image out(size, size);
    out.Copy(cropped.Resized(w, h), (size - w) / 2, (size - h) / 2);
    return out;
}

}  // namespace pl::atlas

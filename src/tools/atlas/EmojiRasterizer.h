#pragma once
#include <string>

#include "Image.h"

namespace pl::atlas {

// Turns colour emoji of a bitmap font (Noto Color Emoji) into square pictures.
class EmojiRasterizer {
public:
    explicit EmojiRasterizer(const std::string& fontPath);
    ~EmojiRasterizer();
    EmojiRasterizer(const EmojiRasterizer&) = delete;
    EmojiRasterizer& operator=(const EmojiRasterizer&) = delete;

    // False when the font could not be opened; Error() says why.
    bool Ok() const { return face != nullptr; }
    const std::string& Error() const { return error; }
    bool Has(char32_t codepoint) const;

    // The glyph cropped to its visible pixels, scaled so that its longer side
    // is `content` pixels, and centred on a transparent size x size square.
    // An empty image when the font lacks the glyph.
    Image Render(char32_t codepoint, int size, int content) const;

private:
    void* library = nullptr;  // FT_Library, kept opaque so callers need no FreeType headers
    void* face = nullptr;     // FT_Face
    std::string error;
};

}  // namespace pl::atlas

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/shared/AtlasLibrary.h"
#include "platform/backend/shared/GlyphCache.h"
#include "platform/backend/shared/TextureBook.h"

namespace pl::gfx {

// Where the renderer finds its pictures and letters.
struct AssetPaths {
    std::string atlasDir;  // holds NAME.json + NAME.png
    std::string regularFont;  // empty: the installed DejaVu Sans, through fontconfig
    std::string boldFont;     // empty: its bold face
    std::string glyphDir;     // the letters baked by the build; empty: baked at start
    // The folders of the generated atlases and baked letters next to the game's data.
    static std::string DefaultAtlasDir();
    static std::string DefaultGlyphDir();
    // The fonts the game writes in: DejaVu Sans and its bold face as installed.
    static std::string DefaultFont(bool bold);
};

// The texture pages with the atlases and the glyph cache in them, ready to draw from.
class RenderAssets {
public:
    using SendPixels = std::function<void(TextureBook&)>;

    // What needs no GPU: the atlases' descriptions and the fonts; and the largest picture
    // starts decoding in the background. A game calls it before making its window, so that
    // the work overlaps; Load does it itself otherwise.
    void Prepare(const AssetPaths& paths);

    // Loads everything; maxTextureSize is the GPU's limit (GL_MAX_TEXTURE_SIZE). sendNow,
    // when given, sends pending pixels to the GPU (the renderer's Upload) after each
    // picture, so that each leaves memory before the next is handed over.
    void Load(const AssetPaths& paths, int maxTextureSize = 4096, const SendPixels& sendNow = {});
    // Whether the pages keep their pixels in CPU memory once sent (set before Load). Off,
    // the default, a lost GPU texture is rebuilt from the files with Resend.
    void SetKeepPixels(bool keep) { keepPixels_ = keep; }
    // Hands every picture and letter to the pages again, from the kept pixels or read from
    // the files, after the GPU lost its textures. False when a file could not be read.
    bool Resend(const SendPixels& sendNow = {});

    TextureBook& book() { return *book_; }
    AtlasLibrary& atlases() { return atlases_; }
    GlyphCache& glyphs() { return glyphs_; }

private:
    std::unique_ptr<TextureBook> book_ = std::make_unique<TextureBook>();
    AtlasLibrary atlases_;
    GlyphCache glyphs_;
    bool keepPixels_ = false;
    bool prepared_ = false;
    bool fontsOk_ = false;
};

}  // namespace pl::gfx

#pragma once
#include <memory>
#include <string>

#include "platform/backend/desktop/AtlasLibrary.h"
#include "platform/backend/desktop/GlyphCache.h"
#include "platform/backend/desktop/TextureBook.h"

namespace pl::gfx {

// Where the renderer finds its pictures and letters.
struct AssetPaths {
    std::string atlasDir;  // holds NAME.json + NAME.png
    std::string regularFont;  // empty: the installed DejaVu Sans, through fontconfig
    std::string boldFont;     // empty: its bold face
    // The folder of the generated atlases next to the game's data.
    static std::string DefaultAtlasDir();
    // The fonts the game writes in: DejaVu Sans and its bold face as installed.
    static std::string DefaultFont(bool bold);
};

// The texture pages with the atlases and the glyph cache in them, ready to draw from.
class RenderAssets {
public:
    // Loads everything; maxTextureSize is the GPU's limit (GL_MAX_TEXTURE_SIZE).
    void Load(const AssetPaths& paths, int maxTextureSize = 4096);

    TextureBook& book() { return *book_; }
    AtlasLibrary& atlases() { return atlases_; }
    GlyphCache& glyphs() { return glyphs_; }

private:
    std::unique_ptr<TextureBook> book_ = std::make_unique<TextureBook>();
    AtlasLibrary atlases_;
    GlyphCache glyphs_;
};

}  // namespace pl::gfx

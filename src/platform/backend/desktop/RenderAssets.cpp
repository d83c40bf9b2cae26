/*
 * Loads the atlases and fonts into shared texture pages. Room is reserved first for the pictures
 * and then for the glyphs, Finish ends that stage, and only afterwards are the pictures placed and
 * the glyphs prewarmed.
 */
#include "platform/backend/desktop/RenderAssets.h"

#include <algorithm>

#include "platform/backend/desktop/FontFinder.h"
#include "platform/core/Log.h"
#include "platform/services/GameData.h"

namespace pl::gfx {

std::string AssetPaths::DefaultAtlasDir() { return (GameData::Directory() / "atlas").string(); }

std::string AssetPaths::DefaultFont(bool bold) { return FindFontFile(bold ? "DejaVu Sans:bold" : "DejaVu Sans"); }

void RenderAssets::Load(const AssetPaths& paths, int maxTextureSize) {
    // A reported limit of 16384 is treated as 8192 and one of 512 as 1024; the book's second size
    // never exceeds 2048.
    const int limit = std::clamp(maxTextureSize, 1024, 8192);
    book_ = std::make_unique<TextureBook>(limit, std::min(limit, 2048));
    if (atlases_.LoadDirectory(paths.atlasDir) == 0)
        Log::Error("No texture atlases found in " + paths.atlasDir + ": pictures are drawn as plain rectangles");
    atlases_.Reserve(*book_);
    const std::string regular = paths.regularFont.empty() ? AssetPaths::DefaultFont(false) : paths.regularFont;
    const std::string bold = paths.boldFont.empty() ? AssetPaths::DefaultFont(true) : paths.boldFont;
    if (glyphs_.LoadFonts(regular, bold)) glyphs_.Reserve(*book_);
    book_->Finish();
    atlases_.Place(*book_);
    glyphs_.Prewarm(*book_);
}

}  // namespace pl::gfx

/*
 * Brings the atlases, fonts and texture pages together in the order they depend on. Load runs
 * Prepare if it has not run yet, reserves room for pictures and letters, finishes the book and
 * only then fills it. Resend repeats just the handing over of pixels, so places in the pages stay
 * as they are.
 */
#include "platform/backend/shared/RenderAssets.h"

#include <algorithm>

#include "platform/backend/shared/FontFinder.h"
#include "platform/core/Log.h"
#include "platform/services/GameData.h"

namespace pl::gfx {

std::string AssetPaths::DefaultAtlasDir() { return (GameData::Directory() / "atlas").string(); }
std::string AssetPaths::DefaultGlyphDir() { return (GameData::Directory() / "glyphs").string(); }

std::string AssetPaths::DefaultFont(bool bold) { return FindFontFile(bold ? "DejaVu Sans:bold" : "DejaVu Sans"); }

void RenderAssets::Prepare(const AssetPaths& paths) {
    if (prepared_) return;
    // Set before the work, so a second call does nothing, even with other paths or after a
    // failure.
    prepared_ = true;
    if (atlases_.LoadDirectory(paths.atlasDir) == 0)
        Log::Error("No texture atlases found in " + paths.atlasDir + ": pictures are drawn as plain rectangles");
    atlases_.DecodeAhead();
    const std::string regular = paths.regularFont.empty() ? AssetPaths::DefaultFont(false) : paths.regularFont;
    const std::string bold = paths.boldFont.empty() ? AssetPaths::DefaultFont(true) : paths.boldFont;
    fontsOk_ = glyphs_.LoadFonts(regular, bold);
}

void RenderAssets::Load(const AssetPaths& paths, int maxTextureSize, const SendPixels& sendNow) {
    Prepare(paths);
    // A GPU limit of 16384 gives 8192 here, and 2048 as the book's second argument.
    const int limit = std::clamp(maxTextureSize, 1024, 8192);
    book_ = std::make_unique<TextureBook>(limit, std::min(limit, 2048));
    book_->SetKeepPixels(keepPixels_);
    atlases_.Reserve(*book_);
    if (fontsOk_) glyphs_.Reserve(*book_);
    book_->Finish();
    atlases_.Place(*book_, sendNow);
    // When no font loaded, the glyph region was not reserved: LoadBaked returns false and Prewarm
    // bakes nothing.
    if (paths.glyphDir.empty() || !glyphs_.LoadBaked(*book_, paths.glyphDir)) glyphs_.Prewarm(*book_);
}

bool RenderAssets::Resend(const SendPixels& sendNow) {
    if (book_->keepPixels()) {
        book_->ResendKept();
        return true;
    }
    const bool ok = atlases_.Resend(*book_, sendNow);
    glyphs_.Resend(*book_);
    return ok;
}

}  // namespace pl::gfx

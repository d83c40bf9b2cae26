#include "platform/backend/desktop/RenderAssets.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"

namespace pl::gfx {

namespace {
std::string AssetFolder(const char* name) {
    if (const char* dir = std::getenv("PAIRLINK_ASSET_DIR"); dir && *dir) return std::string(dir) + "/" + name;
#ifdef PAIRLINK_ASSET_DIR
    return std::string(PAIRLINK_ASSET_DIR) + "/" + name;
#else
    return std::string("assets/") + name;
#endif
}
}  // namespace

std::string AssetPaths::DefaultAtlasDir() { return AssetFolder("atlas"); }
std::string AssetPaths::DefaultGlyphDir() { return AssetFolder("glyphs"); }

void RenderAssets::Prepare(const AssetPaths& paths) {
    if (prepared_) return;
    prepared_ = true;
    if (atlases_.LoadDirectory(paths.atlasDir) == 0)
        Log::Error("No texture atlases found in " + paths.atlasDir + ": pictures are drawn as plain rectangles");
    atlases_.DecodeAhead();
    fontsOk_ = glyphs_.LoadFonts(paths.regularFont, paths.boldFont);
}

void RenderAssets::Load(const AssetPaths& paths, int maxTextureSize, const SendPixels& sendNow) {
    Prepare(paths);
    const int limit = std::clamp(maxTextureSize, 1024, 8192);
    book_ = std::make_unique<TextureBook>(limit, std::min(limit, 2048));
    book_->SetKeepPixels(keepPixels_);
    atlases_.Reserve(*book_);
    if (fontsOk_) glyphs_.Reserve(*book_);
    book_->Finish();
    atlases_.Place(*book_, sendNow);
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

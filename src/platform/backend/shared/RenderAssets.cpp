#include "platform/backend/shared/RenderAssets.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"

namespace pl::gfx {

std::string AssetPaths::DefaultAtlasDir() {
    if (const char* dir = std::getenv("PAIRLINK_ASSET_DIR"); dir && *dir) return std::string(dir) + "/atlas";
#ifdef PAIRLINK_ASSET_DIR
    return std::string(PAIRLINK_ASSET_DIR) + "/atlas";
#else
    return "assets/atlas";
#endif
}

void RenderAssets::Load(const AssetPaths& paths, int maxTextureSize) {
    const int limit = std::clamp(maxTextureSize, 1024, 8192);
    book_ = std::make_unique<TextureBook>(limit, std::min(limit, 2048));
    if (atlases_.LoadDirectory(paths.atlasDir) == 0)
        Log::Error("No texture atlases found in " + paths.atlasDir + ": pictures are drawn as plain rectangles");
    atlases_.Reserve(*book_);
    if (glyphs_.LoadFonts(paths.regularFont, paths.boldFont)) glyphs_.Reserve(*book_);
    book_->Finish();
    atlases_.Place(*book_);
    glyphs_.Prewarm(*book_);
}

}  // namespace pl::gfx

#pragma once
#include <array>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/shared/TextureBook.h"
#include "platform/core/Math.h"

namespace pl::gfx {

// Where a named picture lies in the texture pages. uvMin is its top-left corner.
struct SpriteInfo {
    int page = 0;
    Vec2 uvMin, uvMax;
    int width = 0, height = 0;            // pixels
    std::array<int, 4> border{0, 0, 0, 0};  // 9-slice: left, bottom, right, top (pixels)
};

// The game's texture atlases (NAME.png + NAME.json written by the atlas tool), placed in
// the renderer's texture pages. Looks pictures up by name ("animals/3", "ui/tile").
class AtlasLibrary {
public:
    // Reads every NAME.json (and the picture it names) in dir, in name order. Returns how
    // many atlases were read; a broken one is logged and skipped.
    int LoadDirectory(const std::string& dir);
    bool LoadAtlas(const std::string& jsonPath);

    // Reserves room for every atlas (and a white patch when no "ui/white" exists), then,
    // once the book is finished, copies the pixels in and frees them.
    void Reserve(TextureBook& book);
    void Place(TextureBook& book);

    // nullptr when the atlases have no such picture.
    const SpriteInfo* Find(const std::string& name) const;
    // As Find, and logs the first miss of each name.
    const SpriteInfo* Lookup(const std::string& name);

    // A texel that is opaque white, for plain colour rectangles and lines.
    int whitePage() const { return whitePage_; }
    Vec2 whiteUv() const { return whiteUv_; }
    int atlasCount() const { return static_cast<int>(atlases_.size()); }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    struct PendingSprite { std::string name; int x, y, w, h; std::array<int, 4> border; };
    struct Atlas {
        std::string file;
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::vector<PendingSprite> sprites;
        PageRegion region;
    };
    void PlaceWhite(TextureBook& book);

    std::vector<Atlas> atlases_;
    std::unordered_map<std::string, SpriteInfo> sprites_;
    std::set<std::string> reported_;
    PageRegion whiteRegion_;
    int whitePage_ = 0;
    Vec2 whiteUv_;
};

}  // namespace pl::gfx

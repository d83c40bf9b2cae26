#pragma once
#include <array>
#include <functional>
#include <future>
#include <memory>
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
    // Reads every NAME.json (and the size of the picture it names) in dir, in name order.
    // Returns how many atlases were read; a broken one is logged and skipped.
    int LoadDirectory(const std::string& dir);
    bool LoadAtlas(const std::string& jsonPath);

    // Starts decoding the pictures on a worker thread (where there are threads), so that
    // they are ready by the time the GPU can take them: the game's start does it while the
    // window and its GL context are being made.
    void DecodeAhead();

    // Reserves room for every atlas (and a white patch when no "ui/white" exists), then,
    // once the book is finished, hands the pixels to their pages and lets go of them.
    void Reserve(TextureBook& book);
    // sendNow, when given, sends the book's pending pixels to the GPU after each atlas.
    void Place(TextureBook& book, const std::function<void(TextureBook&)>& sendNow = {});
    // Reads the pictures from their files again and hands them to their pages (after the
    // GPU lost its textures). False when a file can no longer be read.
    bool Resend(TextureBook& book, const std::function<void(TextureBook&)>& sendNow = {});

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
        int usedHeight = 0;  // rows down to the lowest sprite: the rest of the picture is empty
        std::shared_ptr<const uint8_t> rgba;
        bool decodedAhead = false;  // rgba holds the picture, decoded by DecodeAhead
        std::vector<PendingSprite> sprites;
        PageRegion region;
    };
    static bool Decode(Atlas& atlas);
    static void Send(TextureBook& book, const Atlas& atlas);
    void PlaceWhite(TextureBook& book);

    std::vector<Atlas> atlases_;
    std::future<void> decodingAhead_;  // declared after atlases_: waited for before they go
    std::unordered_map<std::string, SpriteInfo> sprites_;
    std::set<std::string> reported_;
    PageRegion whiteRegion_;
    int whitePage_ = 0;
    Vec2 whiteUv_;
};

}  // namespace pl::gfx

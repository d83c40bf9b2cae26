#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pl::gfx {

// One texture of the renderer in CPU memory: RGBA rows from the top. The rows between
// dirtyTop and dirtyBottom changed since the GPU copy was last refreshed.
struct TexturePage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    int dirtyTop = 0, dirtyBottom = 0;  // [top, bottom) rows; empty when equal
    unsigned version = 1;               // bumped on every change

    uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
    void MarkDirty(int top, int bottom);
    void ClearDirty() { dirtyTop = dirtyBottom = 0; }
};

// A place in the texture pages.
struct PageRegion {
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;
    bool valid() const { return page >= 0; }
};

// Places the game's atlases, the glyph cache and a white patch side by side in as few
// textures as the GPU allows, so that a whole frame can share one texture and be drawn in
// very few calls. Shelf packing: rectangles sit in rows; a page grows down until it reaches
// the size limit, then a new page starts.
class TextureBook {
public:
    explicit TextureBook(int maxPageSize = 4096, int pageWidth = 2048);

    // Reserves a w x h region (transparent black). Invalid when it can never fit.
    PageRegion Allocate(int w, int h);
    // Fixes every page's height (rounded up to a multiple of 4) and allocates its pixels.
    // Regions can no longer grow a page after this; Allocate still uses free room.
    void Finish();
    bool finished() const { return finished_; }

    std::vector<TexturePage>& pages() { return pages_; }
    const std::vector<TexturePage>& pages() const { return pages_; }
    int maxPageSize() const { return maxPageSize_; }

private:
    struct Shelf { int y, height, used; };
    struct PageLayout { std::vector<Shelf> shelves; int height = 0; };
    std::vector<TexturePage> pages_;
    std::vector<PageLayout> layout_;
    int maxPageSize_, pageWidth_;
    bool finished_ = false;
};

}  // namespace pl::gfx

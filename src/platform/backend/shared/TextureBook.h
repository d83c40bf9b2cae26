#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pl::gfx {

// Pixels waiting to go to one texture page: a w x h rectangle at (x, y), either RGBA rows
// or, for letters, one alpha byte per pixel drawn in white. The rows are contiguous.
struct PagePatch {
    int x = 0, y = 0, w = 0, h = 0;
    bool alphaOnly = false;
    std::shared_ptr<const uint8_t> pixels;  // shared with the decoder's buffer, freed with the last user
};

// One texture of the renderer. The GPU holds its pixels; the CPU only holds what still has
// to be sent (pending), plus, when the book keeps pixels, what was sent (for a platform
// that has to rebuild its textures on its own).
struct TexturePage {
    int width = 0, height = 0;
    std::vector<PagePatch> pending;
    std::vector<PagePatch> kept;
    unsigned version = 1;  // bumped on every change

    void Add(PagePatch patch);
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
    // Fixes every page's height (rounded up to a multiple of 4). Regions can no longer grow
    // a page after this; Allocate still uses free room.
    void Finish();
    bool finished() const { return finished_; }

    // Whether pixels stay in CPU memory after they went to the GPU (off: they are freed).
    // A platform whose textures can be lost without warning and that cannot read them back
    // from files keeps them.
    void SetKeepPixels(bool keep) { keepPixels_ = keep; }
    bool keepPixels() const { return keepPixels_; }
    // Called by the renderer once a page's pending pixels are on the GPU.
    void Sent(int page);
    // Puts every kept patch back in line, after the GPU lost its textures.
    void ResendKept();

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
    bool keepPixels_ = false;
};

}  // namespace pl::gfx

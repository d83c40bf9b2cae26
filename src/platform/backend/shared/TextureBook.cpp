/*
 * Hands out rectangles in texture pages and tracks the pixel patches bound for them. Entry i of
 * pages_ and of layout_ describe the same page, so both must grow together. Allocate raises page
 * heights until Finish fixes them. Sent empties a page's pending list, and ResendKept refills it
 * from the kept one.
 */
#include "platform/backend/shared/TextureBook.h"

#include <algorithm>

namespace pl::gfx {

void TexturePage::Add(PagePatch patch) {
    if (patch.w <= 0 || patch.h <= 0 || !patch.pixels) return;
    pending.push_back(std::move(patch));
    ++version;
}

// The floor of 64 on both limits keeps clamp's bounds in order: 32 and 2048 give 64 and 64.
TextureBook::TextureBook(int maxPageSize, int pageWidth)
    : maxPageSize_(std::max(64, maxPageSize)), pageWidth_(std::clamp(pageWidth, 64, std::max(64, maxPageSize))) {}

PageRegion TextureBook::Allocate(int w, int h) {
    if (w <= 0 || h <= 0) return {};
    if (w > maxPageSize_ || h > maxPageSize_) return {};
    // A region wider than the usual page gets a page of its own width.
    for (size_t p = 0; p < layout_.size(); ++p) {
        auto& lay = layout_[p];
        const int width = pages_[p].width;
        if (w > width) continue;
        for (auto& s : lay.shelves) {
            // The first fit wins and shelf heights stay fixed: 10 rows on a 30-high shelf waste
            // 20.
            if (h <= s.height && s.used + w <= width) {
                PageRegion r{static_cast<int>(p), s.used, s.y, w, h};
                s.used += w;
                return r;
            }
        }
        const int limit = finished_ ? pages_[p].height : maxPageSize_;
        if (lay.height + h <= limit) {
            lay.shelves.push_back({lay.height, h, w});
            PageRegion r{static_cast<int>(p), 0, lay.height, w, h};
            lay.height += h;
            if (!finished_) pages_[p].height = lay.height;
            return r;
        }
    }
    if (finished_) return {};
    TexturePage page;
    page.width = std::max(pageWidth_, w);
    page.height = h;
    pages_.push_back(std::move(page));
    layout_.push_back({{{0, h, w}}, h});
    return {static_cast<int>(pages_.size() - 1), 0, 0, w, h};
}

void TextureBook::Finish() {
    if (finished_) return;
    // Height 101 becomes 104 while the layout's stays 101, so Allocate can still use the 3 spare
    // rows.
    for (auto& p : pages_) p.height = std::min(maxPageSize_, (p.height + 3) / 4 * 4);
    finished_ = true;
}

void TextureBook::Sent(int page) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return;
    TexturePage& p = pages_[static_cast<size_t>(page)];
    if (keepPixels_) p.kept.insert(p.kept.end(), p.pending.begin(), p.pending.end());
    p.pending.clear();
}

void TextureBook::ResendKept() {
    for (auto& p : pages_) {
        // Kept patches go in front, so the order of adding survives.
        p.pending.insert(p.pending.begin(), p.kept.begin(), p.kept.end());
        p.kept.clear();
        ++p.version;
    }
}

}  // namespace pl::gfx

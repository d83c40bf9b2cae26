#include "platform/backend/shared/GlyphCache.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "platform/core/Log.h"

namespace pl::gfx {

struct GlyphCache::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;
    float ascent = 0, descent = 0;  // baking pixels
    std::unordered_map<uint32_t, Glyph> glyphs;
};

namespace {

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !out.empty();
}

}  // namespace

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() = default;

bool GlyphCache::LoadFonts(const std::string& regularPath, const std::string& boldPath) {
    for (const std::string* path : {&regularPath, &boldPath}) {
        auto face = std::make_unique<Face>();
        bool ok = ReadFile(*path, face->data) &&
                  stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0));
        if (!ok) {
            Log::Error("Font " + *path + " cannot be read" + (faces_.empty() ? ": text is not drawn" : ": bold text uses the regular face"));
            if (faces_.empty()) return false;
            continue;
        }
        face->scale = stbtt_ScaleForPixelHeight(&face->info, kBakePixels);
        int asc = 0, desc = 0, gap = 0;
        stbtt_GetFontVMetrics(&face->info, &asc, &desc, &gap);
        face->ascent = static_cast<float>(asc) * face->scale;
        face->descent = static_cast<float>(desc) * face->scale;
        faces_.push_back(std::move(face));
    }
    return true;
}

void GlyphCache::Reserve(TextureBook& book, int width, int height) { region_ = book.Allocate(width, height); }

void GlyphCache::Prewarm(TextureBook& book) {
    for (bool bold : {false, true})
        for (uint32_t c = 32; c < 127; ++c) Get(book, bold, c);
}

GlyphCache::Face* GlyphCache::FaceFor(bool bold) const {
    if (faces_.empty()) return nullptr;
    return (bold && faces_.size() > 1 ? faces_[1] : faces_[0]).get();
}

const Glyph& GlyphCache::Get(TextureBook& book, bool bold, uint32_t codepoint) {
    static const Glyph none;
    Face* face = FaceFor(bold);
    if (!face || !book.finished()) return none;
    if (auto it = face->glyphs.find(codepoint); it != face->glyphs.end()) return it->second;
    // A letter the face lacks shows as a question mark.
    if (codepoint != '?' && stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint)) == 0) {
        const Glyph& q = Get(book, bold, '?');
        return face->glyphs[codepoint] = q;
    }
    Glyph g;
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(codepoint), &advance, &lsb);
    g.advance = static_cast<float>(advance) * face->scale;
    Bake(book, *face, codepoint, g);
    return face->glyphs[codepoint] = g;
}

bool GlyphCache::Bake(TextureBook& book, Face& face, uint32_t codepoint, Glyph& g) {
    if (!region_.valid() || !book.finished()) return false;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&face.info, face.scale, static_cast<int>(codepoint), kSpread, 128,
                                               128.f / kSpread, &w, &h, &xoff, &yoff);
    if (!sdf) return false;  // a blank letter
    const int pad = 1;       // keeps bilinear reads inside the letter's own patch
    if (shelfX_ + w + pad > region_.w) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + pad > region_.h || w + pad > region_.w) {
        stbtt_FreeSDF(sdf, nullptr);
        if (!fullReported_) Log::Error("The glyph cache is full: further letters are not drawn");
        fullReported_ = true;
        return false;
    }
    TexturePage& page = book.pages()[static_cast<size_t>(region_.page)];
    const int x0 = region_.x + shelfX_, y0 = region_.y + shelfY_;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = page.Pixel(x0 + x, y0 + y);
            px[0] = px[1] = px[2] = 255;
            px[3] = sdf[y * w + x];
        }
    stbtt_FreeSDF(sdf, nullptr);
    page.MarkDirty(y0, y0 + h);
    shelfX_ += w + pad;
    shelfHeight_ = std::max(shelfHeight_, h + pad);

    const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
    g.drawable = true;
    g.page = region_.page;
    g.uvMin = {static_cast<float>(x0) / pw, static_cast<float>(y0) / ph};
    g.uvMax = {static_cast<float>(x0 + w) / pw, static_cast<float>(y0 + h) / ph};
    g.left = static_cast<float>(xoff);
    g.right = static_cast<float>(xoff + w);
    g.top = static_cast<float>(-yoff);
    g.bottom = static_cast<float>(-(yoff + h));
    return true;
}

float GlyphCache::Kerning(bool bold, uint32_t a, uint32_t b) const {
    Face* face = FaceFor(bold);
    if (!face) return 0;
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(a), static_cast<int>(b))) * face->scale;
}

float GlyphCache::Ascent(bool bold) const {
    Face* f = FaceFor(bold);
    return f ? f->ascent : kBakePixels * 0.76f;
}

float GlyphCache::Descent(bool bold) const {
    Face* f = FaceFor(bold);
    return f ? f->descent : -kBakePixels * 0.24f;
}

}  // namespace pl::gfx

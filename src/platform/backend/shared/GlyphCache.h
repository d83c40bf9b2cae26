#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/shared/TextureBook.h"
#include "platform/core/Math.h"

namespace pl::gfx {

// One letter in the glyph cache, in pixels of the baking size with y up from the baseline.
struct Glyph {
    bool drawable = false;  // false for blanks (space) and for letters that found no room
    int page = 0;
    Vec2 uvMin, uvMax;       // uvMin is the top-left corner
    float left = 0, bottom = 0, right = 0, top = 0;
    float advance = 0;
    int px = 0, py = 0, pw = 0, ph = 0;  // the letter's pixels within the cache's region
};

// The game's two typefaces (DejaVu Sans and its bold) as signed distance fields, baked
// with stb_truetype into a region of the texture pages on first use. A distance field stays
// sharp at every size, and an outline is just a lower edge threshold.
class GlyphCache {
public:
    static constexpr float kBakePixels = 48;  // line height of the baked letters
    static constexpr int kSpread = 6;         // pixels of distance kept around each letter
    static constexpr float kEdge = 128 / 255.f;
    static constexpr float kValuePerPixel = (128.f / kSpread) / 255.f;

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Reads both font files; false (and a log line) when the regular one is missing. A
    // missing bold face falls back to the regular one.
    bool LoadFonts(const std::string& regularPath, const std::string& boldPath);
    bool ok() const { return !faces_.empty(); }

    // Room for the letters: the printable ASCII letters of both faces take about a third.
    void Reserve(TextureBook& book, int width = 1024, int height = 512);
    // Bakes the printable ASCII letters of both faces (call after the book is finished).
    void Prewarm(TextureBook& book);
    // The letters baked so far, as glyphs.png (the distance fields) and glyphs.json (where
    // each letter lies and its metrics) in dir: the build bakes the ASCII letters once, so
    // that the game does not at every start.
    bool SaveBaked(const std::string& dir) const;
    // Takes the letters from SaveBaked's files instead of baking them (call after the
    // book is finished, in place of Prewarm). False, with nothing taken, when the files are
    // missing or were baked from other fonts or at another size.
    bool LoadBaked(TextureBook& book, const std::string& dir);

    const Glyph& Get(TextureBook& book, bool bold, uint32_t codepoint);
    // Hands every baked letter to its page again (after the GPU lost its textures).
    void Resend(TextureBook& book);
    float Kerning(bool bold, uint32_t a, uint32_t b) const;  // baking pixels
    float Ascent(bool bold) const;
    float Descent(bool bold) const;  // negative

private:
    struct Face;
    struct FontFile { std::string path; size_t bytes = 0; };
    std::vector<FontFile> fontFiles_;
    Face* FaceFor(bool bold) const;
    bool Bake(TextureBook& book, Face& face, uint32_t codepoint, Glyph& out);

    std::vector<std::unique_ptr<Face>> faces_;  // regular, then bold when it loaded
    PageRegion region_;
    std::vector<PagePatch> baked_;
    int shelfY_ = 0, shelfX_ = 0, shelfHeight_ = 0;
    bool fullReported_ = false;
};

}  // namespace pl::gfx

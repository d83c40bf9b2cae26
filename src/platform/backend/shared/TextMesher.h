#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace pl {
struct DrawItem;
}

namespace pl::gfx {

class GlyphCache;
class TextureBook;
class RenderFrame;

// Lays out a text item inside its rectangle and adds one quad per letter. A line that does
// not fit first shrinks a little, then breaks between words, and a word that still does
// not fit shrinks the whole text. Lines are centred vertically in the rectangle.
class TextMesher {
public:
    TextMesher(GlyphCache& glyphs, TextureBook& book) : glyphs_(glyphs), book_(book) {}
    void Add(const DrawItem& item, float pixelsPerWorld, RenderFrame& out);

    // Codepoints of UTF-8 text; a broken sequence reads as U+FFFD.
    static std::vector<uint32_t> Decode(std::string_view utf8);
    static void Decode(std::string_view utf8, std::vector<uint32_t>& out);  // into out, cleared first

private:
    struct Line { size_t begin, end; float width; };
    float Width(const std::vector<uint32_t>& cps, size_t begin, size_t end, bool bold);
    void Wrap(const std::vector<uint32_t>& cps, size_t begin, size_t end, bool bold, float maxWidth, std::vector<Line>& out);

    GlyphCache& glyphs_;
    TextureBook& book_;
    // Kept from item to item, so that a frame of text asks the heap for nothing.
    std::vector<uint32_t> cps_;
    std::vector<Line> lines_, wrapped_;
};

}  // namespace pl::gfx

/*
 * Lays text out in baking pixels and writes one textured quad per drawable glyph into a
 * RenderFrame. Add decodes the text, splits it into paragraphs, wraps or shrinks them to the
 * item's width, then emits the outline and the letters. Width and the emitting loop must add up
 * advances and kerning the same way, or aligned lines would drift. The scratch vectors are
 * refilled by Add, so one mesher serves one call at a time.
 */
#include "platform/backend/shared/TextMesher.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/shared/GlyphCache.h"
#include "platform/backend/shared/RenderFrame.h"
#include "platform/render/DrawList.h"

namespace pl::gfx {
namespace {

// Shrinking beyond this makes a line hard to read; such a line breaks between words.
constexpr float kMinShrinkBeforeWrap = 0.8f;
// The outline reaches this many baking pixels beyond the letter's edge.
constexpr float kOutlinePixels = 3.2f;

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t'; }

Vec2 Normalized(Vec2 v, Vec2 fallback) {
    float len = v.Length();
    return len > 1e-6f ? v / len : fallback;
}

}  // namespace

std::vector<uint32_t> TextMesher::Decode(std::string_view s) {
    std::vector<uint32_t> out;
    Decode(s, out);
    return out;
}

void TextMesher::Decode(std::string_view s, std::vector<uint32_t>& out) {
    out.clear();
    // No codepoint takes less than a byte, so this room is enough.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            // A bad lead byte or a sequence cut off by the end costs one byte, and reading resumes
            // at the next: E2 82 at the end gives two U+FFFD.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, 5, 4 or 3 bits for 1, 2 or 3 extra bytes: C3 A9
        // gives 3, then 3 * 64 + 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

float TextMesher::Width(const std::vector<uint32_t>& cps, size_t begin, size_t end, bool bold) {
    float w = 0;
    for (size_t i = begin; i < end; ++i) {
        w += glyphs_.Get(book_, bold, cps[i]).advance;
        if (i + 1 < end) w += glyphs_.Kerning(bold, cps[i], cps[i + 1]);
    }
    return w;
}

void TextMesher::Wrap(const std::vector<uint32_t>& cps, size_t begin, size_t end, bool bold, float maxWidth,
                      std::vector<Line>& out) {
    size_t lineStart = begin;
    while (lineStart < end) {
        while (lineStart < end && IsSpace(cps[lineStart])) ++lineStart;
        size_t lastBreak = lineStart, i = lineStart;
        // Take words while the line still fits.
        while (i < end) {
            size_t wordEnd = i;
            while (wordEnd < end && IsSpace(cps[wordEnd])) ++wordEnd;
            while (wordEnd < end && !IsSpace(cps[wordEnd])) ++wordEnd;
            // A line's first word is taken however wide it is, so the loop moves on; Add shrinks
            // the text afterwards. With words 10 wide, spaces 5 and room for 30, "aa bb cc" breaks
            // after "bb": 25 fits, 40 does not.
            if (lastBreak > lineStart && Width(cps, lineStart, wordEnd, bold) > maxWidth) break;
            lastBreak = wordEnd;
            i = wordEnd;
        }
        if (lastBreak == lineStart) lastBreak = end;
        out.push_back({lineStart, lastBreak, Width(cps, lineStart, lastBreak, bold)});
        lineStart = lastBreak;
    }
}

void TextMesher::Add(const DrawItem& item, float pixelsPerWorld, RenderFrame& out) {
    if (!glyphs_.ok() || item.fontSize <= 0 || item.text.empty()) return;
    Decode(item.text, cps_);
    const std::vector<uint32_t>& cps = cps_;
    const bool bold = item.bold;
    float scale = item.fontSize / GlyphCache::kBakePixels;  // world units per baking pixel
    const float maxWidth = std::fabs(item.size.x) / scale;  // baking pixels

    // Paragraphs, each on one line when it fits, or nearly fits.
    std::vector<Line>& lines = lines_;
    lines.clear();
    float widest = 0;
    // p may equal the size, so text ending in a newline gets an empty last line.
    for (size_t p = 0; p <= cps.size();) {
        size_t e = p;
        while (e < cps.size() && cps[e] != '\n') ++e;
        lines.push_back({p, e, Width(cps, p, e, bold)});
        widest = std::max(widest, lines.back().width);
        p = e + 1;
        if (e == cps.size()) break;
    }
    // With room for 100, a width of 120 is left to the shrink below, since 120 * 0.8 = 96 fits;
    // 130 gives 104 and wraps. A zero width sets no limit.
    if (maxWidth > 0 && widest > maxWidth && widest * kMinShrinkBeforeWrap > maxWidth) {
        std::vector<Line>& wrapped = wrapped_;
        wrapped.clear();
        for (auto& l : lines) {
            if (l.width <= maxWidth) wrapped.push_back(l);
            else Wrap(cps, l.begin, l.end, bold, maxWidth, wrapped);
        }
        lines.swap(wrapped);
        widest = 0;
        for (auto& l : lines) widest = std::max(widest, l.width);
    }
    // One scale serves all lines: a word 150 wide in room for 100 brings the whole text to two
    // thirds.
    if (maxWidth > 0 && widest > maxWidth) scale *= maxWidth / widest;

    // Only the directions of the axes are used, so their lengths do not stretch the letters.
    const Vec2 ex = Normalized(item.transform.a, {1, 0}), ey = Normalized(item.transform.b, {0, 1});
    const Vec2 origin = item.transform.t;
    const float lineHeight = GlyphCache::kBakePixels;
    // Needs the final scale, so it must follow the shrink; line widths are in baking pixels and
    // stay as they are.
    const float halfW = std::fabs(item.size.x) / 2 / scale;  // baking pixels
    const float blockTop = lineHeight * static_cast<float>(lines.size()) / 2;
    const float ascent = glyphs_.Ascent(bold);
    const float screenPerBake = std::max(1e-4f, scale * pixelsPerWorld);
    // About 0.65 of a screen pixel, in distance-field values: halving the size on screen doubles
    // the softness, within the clamp.
    const float soft = std::clamp(0.65f * GlyphCache::kValuePerPixel / screenPerBake, 0.004f, 0.3f);

    auto emit = [&](Color color, float edge) {
        for (size_t li = 0; li < lines.size(); ++li) {
            const Line& l = lines[li];
            float x = item.align == 0 ? -halfW : item.align == 2 ? halfW - l.width : -l.width / 2;
            const float baseline = blockTop - ascent - lineHeight * static_cast<float>(li);
            for (size_t i = l.begin; i < l.end; ++i) {
                const Glyph& g = glyphs_.Get(book_, bold, cps[i]);
                if (g.drawable) {
                    auto at = [&](float gx, float gy) { return origin + ex * ((x + gx) * scale) + ey * ((baseline + gy) * scale); };
                    // Glyphs may sit on different pages, so room is asked for letter by letter.
                    uint16_t first = out.Begin(g.page, 4);
                    out.Push(MakeVertex(at(g.left, g.bottom), {g.uvMin.x, g.uvMax.y}, color, edge, soft));
                    out.Push(MakeVertex(at(g.right, g.bottom), {g.uvMax.x, g.uvMax.y}, color, edge, soft));
                    out.Push(MakeVertex(at(g.right, g.top), {g.uvMax.x, g.uvMin.y}, color, edge, soft));
                    out.Push(MakeVertex(at(g.left, g.top), {g.uvMin.x, g.uvMin.y}, color, edge, soft));
                    out.QuadIndices(first);
                }
                // Glyphs with nothing to draw still move the pen on.
                x += g.advance;
                if (i + 1 < l.end) x += glyphs_.Kerning(bold, cps[i], cps[i + 1]);
            }
        }
    };
    // The whole outline goes in before the letters, so that one letter's outline does not lie over
    // its neighbour's face. A lower edge value lies further out from the letter.
    if (item.outline.a > 0.001f)
        emit(item.outline, std::max(0.02f, GlyphCache::kEdge - kOutlinePixels * GlyphCache::kValuePerPixel));
    emit(item.color, GlyphCache::kEdge);
}

}  // namespace pl::gfx

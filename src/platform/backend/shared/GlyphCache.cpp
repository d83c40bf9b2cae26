/*
 * Bakes letters as signed distance fields into one region of a texture page and remembers where
 * each lies. LoadFonts fills the faces, Reserve claims the region before the book is finished, and
 * afterwards Get finds a letter in its face's map or has Bake add it. SaveBaked and LoadBaked
 * carry the same result through files, so that a start can skip the baking. Both faces share one
 * shelf position, and the baked patches stay in memory so that Resend can hand them over again.
 */
#include "platform/backend/shared/GlyphCache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include "platform/core/Log.h"

namespace pl::gfx {

// stb_truetype keeps a pointer into data, so data must stay unchanged for as long as info is used.
// Faces are held by unique_ptr, so growing the list does not move them.
struct GlyphCache::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;
    float ascent = 0, descent = 0;  // baking pixels
    std::unordered_map<uint32_t, Glyph> glyphs;
};

namespace {

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

}  // namespace

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() = default;

// The regular face must land at index 0, where FaceFor expects it, so a failure there ends the
// loading; a failed bold face is skipped and the list keeps one entry.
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
        fontFiles_.push_back({*path, face->data.size()});
        // This factor makes ascent minus descent span kBakePixels, and also turns advances and
        // kerning from font units into baking pixels.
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

void GlyphCache::Resend(TextureBook& book) {
    if (!region_.valid()) return;
    for (const PagePatch& p : baked_) book.pages()[static_cast<size_t>(region_.page)].Add(p);
}

// Covers codes 32 to 126, 95 letters a face. Without a bold face the second pass finds them all in
// the regular face's map and bakes nothing.
void GlyphCache::Prewarm(TextureBook& book) {
    for (bool bold : {false, true})
        for (uint32_t c = 32; c < 127; ++c) Get(book, bold, c);
}

GlyphCache::Face* GlyphCache::FaceFor(bool bold) const {
    if (faces_.empty()) return nullptr;
    return (bold && faces_.size() > 1 ? faces_[1] : faces_[0]).get();
}

// References stay valid while more letters are added, since unordered_map does not move its
// elements. Before the book is finished the shared empty glyph comes back and nothing is stored,
// so a later call can still bake the letter.
const Glyph& GlyphCache::Get(TextureBook& book, bool bold, uint32_t codepoint) {
    static const Glyph none;
    Face* face = FaceFor(bold);
    if (!face || !book.finished()) return none;
    if (auto it = face->glyphs.find(codepoint); it != face->glyphs.end()) return it->second;
    // A letter the face lacks shows as a question mark.
    if (codepoint != '?' && stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint)) == 0) {
        // The copy is stored under the missing code, so the face is searched for it once; the test
        // for '?' above ends the recursion when the face lacks that too.
        const Glyph& q = Get(book, bold, '?');
        return face->glyphs[codepoint] = q;
    }
    Glyph g;
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(codepoint), &advance, &lsb);
    g.advance = static_cast<float>(advance) * face->scale;
    // A letter that cannot be baked, such as a space, is still stored with its advance, so it
    // keeps its width in a line and is not tried again.
    Bake(book, *face, codepoint, g);
    return face->glyphs[codepoint] = g;
}

bool GlyphCache::Bake(TextureBook& book, Face& face, uint32_t codepoint, Glyph& g) {
    if (!region_.valid() || !book.finished()) return false;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline has the value 128 and each pixel of distance changes it by 128 / 6, about 21.3,
    // so the field falls to 0 six pixels outside the letter. kEdge and kValuePerPixel give the
    // same numbers as fractions of 255 and must change with these arguments.
    unsigned char* sdf = stbtt_GetCodepointSDF(&face.info, face.scale, static_cast<int>(codepoint), kSpread, 128,
                                               128.f / kSpread, &w, &h, &xoff, &yoff);
    if (!sdf) return false;  // a blank letter
    const int pad = 1;       // keeps bilinear reads inside the letter's own patch
    // Letters fill a shelf from left to right. With shelfX_ at 1000 in a region 1024 wide, a
    // letter with w 30 needs 1031, so a new shelf starts below the tallest letter of the old one.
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
    // The distance field, one byte a pixel, with its empty pad row and column (filtering
    // reads them); kept, as it is small, for a GPU that loses its textures.
    auto field = std::shared_ptr<uint8_t[]>(new uint8_t[static_cast<size_t>((w + pad) * (h + pad))]());
    for (int y = 0; y < h; ++y) std::copy(sdf + y * w, sdf + (y + 1) * w, field.get() + y * (w + pad));
    stbtt_FreeSDF(sdf, nullptr);
    // The pointer to the bytes shares ownership of the array, so the array is freed when the last
    // copy of the patch goes.
    PagePatch patch{x0, y0, w + pad, h + pad, true, std::shared_ptr<const uint8_t>(field, field.get())};
    baked_.push_back(patch);
    page.Add(std::move(patch));
    shelfX_ += w + pad;
    shelfHeight_ = std::max(shelfHeight_, h + pad);

    const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
    g.drawable = true;
    g.page = region_.page;
    g.px = x0 - region_.x;
    g.py = y0 - region_.y;
    g.pw = w;
    g.ph = h;
    g.uvMin = {static_cast<float>(x0) / pw, static_cast<float>(y0) / ph};
    g.uvMax = {static_cast<float>(x0 + w) / pw, static_cast<float>(y0 + h) / ph};
    g.left = static_cast<float>(xoff);
    g.right = static_cast<float>(xoff + w);
    // stb_truetype measures y downwards from the baseline, so the signs flip: yoff -40 with h 52
    // gives top 40 and bottom -12.
    g.top = static_cast<float>(-yoff);
    g.bottom = static_cast<float>(-(yoff + h));
    return true;
}

bool GlyphCache::SaveBaked(const std::string& dir) const {
    if (!region_.valid() || faces_.empty()) return false;
    const int height = shelfY_ + shelfHeight_;
    std::vector<uint8_t> field(static_cast<size_t>(region_.w) * static_cast<size_t>(std::max(1, height)), 0);
    // Patches lie in page coordinates; subtracting the region's corner places their rows in a
    // picture that starts at 0, 0.
    for (const PagePatch& p : baked_)
        for (int y = 0; y < p.h; ++y)
            std::memcpy(&field[static_cast<size_t>(p.y - region_.y + y) * static_cast<size_t>(region_.w) + static_cast<size_t>(p.x - region_.x)],
                        p.pixels.get() + static_cast<size_t>(y) * static_cast<size_t>(p.w), static_cast<size_t>(p.w));
    nlohmann::json doc;
    doc["bakePixels"] = kBakePixels;
    doc["spread"] = kSpread;
    doc["width"] = region_.w;
    doc["height"] = height;
    doc["shelf"] = {shelfX_, shelfY_, shelfHeight_};
    for (const FontFile& f : fontFiles_) doc["fonts"].push_back({{"file", std::filesystem::path(f.path).filename().string()}, {"bytes", f.bytes}});
    for (const auto& face : faces_) {
        nlohmann::json letters = nlohmann::json::array();
        for (const auto& [cp, g] : face->glyphs) {
            // LoadBaked reads these by position, so the order must change in both places together.
            // Page and uv are left out because they depend on where the region lies in the book
            // that loads them.
            letters.push_back({cp, g.drawable, g.px, g.py, g.pw, g.ph, g.left, g.bottom, g.right, g.top, g.advance});
        }
        doc["faces"].push_back(letters);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::ofstream out(dir + "/glyphs.json");
    out << doc.dump();
    return out.good() && stbi_write_png((dir + "/glyphs.png").c_str(), region_.w, std::max(1, height), 1, field.data(), region_.w);
}

bool GlyphCache::LoadBaked(TextureBook& book, const std::string& dir) {
    if (!region_.valid() || !book.finished() || faces_.empty()) return false;
    nlohmann::json doc;
    try {
        std::ifstream in(dir + "/glyphs.json");
        if (!in) return false;
        doc = nlohmann::json::parse(in);
        // Baked from the same font files, at the same size, into a region this wide.
        bool same = doc.at("bakePixels").get<float>() == kBakePixels && doc.at("spread").get<int>() == kSpread &&
                    doc.at("width").get<int>() == region_.w && doc.at("height").get<int>() <= region_.h &&
                    doc.at("fonts").size() == fontFiles_.size() && doc.at("faces").size() == faces_.size();
        // Size and file name identify a font; its folder is ignored, so the same font may be
        // installed elsewhere.
        for (size_t i = 0; same && i < fontFiles_.size(); ++i)
            same = doc["fonts"][i].at("bytes").get<size_t>() == fontFiles_[i].bytes &&
                   doc["fonts"][i].at("file").get<std::string>() == std::filesystem::path(fontFiles_[i].path).filename().string();
        if (!same) {
            Log::Info("The baked letters in " + dir + " are for other fonts: the letters are baked now");
            return false;
        }
    } catch (const std::exception& e) {
        Log::Error("The baked letters in " + dir + " are not readable: " + e.what());
        return false;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* field = stbi_load((dir + "/glyphs.png").c_str(), &w, &h, &channels, 1);
    if (!field || w != region_.w || h != doc["height"].get<int>()) {
        if (field) stbi_image_free(field);
        Log::Error("The baked letters' picture in " + dir + " is missing or of the wrong size");
        return false;
    }
    try {
        const TexturePage& page = book.pages()[static_cast<size_t>(region_.page)];
        const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
        for (size_t f = 0; f < faces_.size(); ++f) {
            for (const auto& e : doc["faces"][f]) {
                Glyph g;
                g.drawable = e.at(1).get<bool>();
                g.px = e.at(2).get<int>();
                g.py = e.at(3).get<int>();
                g.pw = e.at(4).get<int>();
                g.ph = e.at(5).get<int>();
                g.left = e.at(6).get<float>();
                g.bottom = e.at(7).get<float>();
                g.right = e.at(8).get<float>();
                g.top = e.at(9).get<float>();
                g.advance = e.at(10).get<float>();
                if (g.drawable) {
                    g.page = region_.page;
                    // Worked out from this book's region and page size, which may differ from
                    // those the letters were baked with.
                    const float x0 = static_cast<float>(region_.x + g.px), y0 = static_cast<float>(region_.y + g.py);
                    g.uvMin = {x0 / pw, y0 / ph};
                    g.uvMax = {(x0 + static_cast<float>(g.pw)) / pw, (y0 + static_cast<float>(g.ph)) / ph};
                }
                faces_[f]->glyphs[e.at(0).get<uint32_t>()] = g;
            }
        }
        // Later letters are placed after the loaded ones; without the saved shelf they would
        // overwrite them.
        shelfX_ = doc["shelf"].at(0).get<int>();
        shelfY_ = doc["shelf"].at(1).get<int>();
        shelfHeight_ = doc["shelf"].at(2).get<int>();
    } catch (const std::exception& e) {
        stbi_image_free(field);
        // Drops the letters already read: their pixels are not handed over, yet Get would return
        // them as drawable.
        for (auto& face : faces_) face->glyphs.clear();
        Log::Error("The baked letters in " + dir + " are not readable: " + e.what());
        return false;
    }
    // One patch covers all the loaded letters. It takes over the stb_image buffer, which is freed
    // when the last holder lets go; baked_ is one of them, so Resend works as it does after
    // baking.
    PagePatch patch{region_.x, region_.y, w, h, true,
                    std::shared_ptr<const uint8_t>(field, [](const uint8_t* p) { stbi_image_free(const_cast<uint8_t*>(p)); })};
    baked_.push_back(patch);
    book.pages()[static_cast<size_t>(region_.page)].Add(std::move(patch));
    return true;
}

float GlyphCache::Kerning(bool bold, uint32_t a, uint32_t b) const {
    Face* face = FaceFor(bold);
    if (!face) return 0;
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(a), static_cast<int>(b))) * face->scale;
}

float GlyphCache::Ascent(bool bold) const {
    Face* f = FaceFor(bold);
    // Without a face, 0.76 and 0.24 of the 48 pixels stand in, 36.48 up and 11.52 down, so the two
    // still add up to kBakePixels.
    return f ? f->ascent : kBakePixels * 0.76f;
}

float GlyphCache::Descent(bool bold) const {
    Face* f = FaceFor(bold);
    return f ? f->descent : -kBakePixels * 0.24f;
}

}  // namespace pl::gfx

/*
 * Splits the work into a cheap stage and a costly one: descriptions and picture sizes are read
 * first, which is enough to reserve a rectangle per atlas, and the pixels are decoded when they
 * are due to leave for their page. The calls go LoadDirectory or LoadAtlas, then optionally
 * DecodeAhead, then Reserve, then Place. Place turns the sprites' pixel rectangles into texture
 * coordinates in sprites_, which Find and Lookup read. Each atlas keeps its region afterwards, so
 * Resend can refill lost pages without touching those coordinates.
 */
#include "platform/backend/shared/AtlasLibrary.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "platform/core/Log.h"

namespace pl::gfx {
namespace {

// Side of the white square in pixels; its centre is far enough from the edge for linear filtering
// to read white alone.
constexpr int kWhitePatch = 4;
// Rows kept below the lowest sprite, so that filtering at its edge reads the atlas's own
// transparent border.
constexpr int kPadding = 2;

// The outputs may be half written when this returns false, so the caller drops the sprite. A key
// that holds the wrong type makes the JSON library throw, which LoadAtlas catches per sprite.
bool ReadSprite(const nlohmann::json& e, int width, int height, std::array<int, 4>& border, int& x, int& y, int& w,
                int& h) {
    if (!e.is_object()) return false;
    x = e.value("x", -1);
    y = e.value("y", -1);
    w = e.value("w", 0);
    h = e.value("h", 0);
    // A missing key fails here through its default of -1 or 0. In a picture 256 wide, x = 250 with
    // w = 6 ends at 256 and passes; w = 7 is refused.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) return false;
    border = {0, 0, 0, 0};
    // A border that is absent or not four long stays at zero, and negative widths are raised to
    // zero.
    if (auto it = e.find("border"); it != e.end() && it->is_array() && it->size() == 4)
        for (size_t i = 0; i < 4; ++i) border[i] = std::max(0, it->at(i).get<int>());
    return true;
}

}  // namespace

int AtlasLibrary::LoadDirectory(const std::string& dir) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Given an error code, a folder that cannot be opened yields an end iterator instead of an
    // exception: the loop runs zero times and ec is checked after it.
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        Log::Error("No texture atlases in " + dir + ": " + ec.message());
        return 0;
    }
    // Directory order is unspecified. Sorting fixes which atlas comes last, and the last one wins
    // when two hold a sprite of the same name.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (auto& f : files) loaded += LoadAtlas(f.string()) ? 1 : 0;
    return loaded;
}

bool AtlasLibrary::LoadAtlas(const std::string& jsonPath) {
    nlohmann::json doc;
    // A file that cannot be opened ends here too: parsing its empty stream throws.
    try {
        std::ifstream in(jsonPath);
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        Log::Error("Texture atlas " + jsonPath + " is not readable JSON: " + e.what());
        return false;
    }
    if (!doc.is_object() || !doc.contains("image") || !doc["image"].is_string() || !doc.contains("sprites") ||
        !doc["sprites"].is_object()) {
        Log::Error("Texture atlas " + jsonPath + " lacks \"image\" or \"sprites\"");
        return false;
    }
    // The picture sits beside its description; a name never leads out of that folder.
    std::filesystem::path image = std::filesystem::path(doc["image"].get<std::string>()).filename();
    std::filesystem::path imagePath = std::filesystem::path(jsonPath).parent_path() / image;
    Atlas atlas;
    atlas.file = imagePath.string();
    // Only the size for now: the pixels are read when they go to their page.
    int channels = 0;
    if (!stbi_info(atlas.file.c_str(), &atlas.width, &atlas.height, &channels)) {
        Log::Error("Texture atlas picture " + atlas.file + " cannot be read: " + stbi_failure_reason());
        return false;
    }
    // A bad sprite costs only itself; the atlas and its other sprites are still kept.
    for (auto& [name, e] : doc["sprites"].items()) {
        PendingSprite s{name, 0, 0, 0, 0, {}};
        bool ok = false;
        try {
            ok = ReadSprite(e, atlas.width, atlas.height, s.border, s.x, s.y, s.w, s.h);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            Log::Error("Texture atlas " + jsonPath + ": sprite " + name + " lies outside its picture");
            continue;
        }
        // In a picture 512 high, a lowest sprite ending at row 300 gives 302 used rows; one ending
        // at 511 is capped at 512.
        atlas.usedHeight = std::max(atlas.usedHeight, std::min(atlas.height, s.y + s.h + kPadding));
        atlas.sprites.push_back(std::move(s));
    }
    atlases_.push_back(std::move(atlas));
    return true;
}

void AtlasLibrary::DecodeAhead() {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    // A valid future means a worker was started and Place has not collected it yet.
    if (decodingAhead_.valid() || atlases_.empty()) return;
    // One after another, largest first: the largest decoding alone is what the start holds
    // at its peak, and the smaller ones fit beside the decoded largest.
    std::vector<Atlas*> order;
    // The worker holds pointers into atlases_, so no atlas may be loaded between this call and
    // Place: a growing vector would move them.
    for (auto& a : atlases_) order.push_back(&a);
    std::stable_sort(order.begin(), order.end(), [](const Atlas* a, const Atlas* b) {
        return static_cast<long>(a->width) * a->usedHeight > static_cast<long>(b->width) * b->usedHeight;
    });
    // The worker writes rgba and decodedAhead without a lock; the wait in Place is what makes them
    // readable. A failed decode leaves the flag false, so Place tries again and logs.
    decodingAhead_ = std::async(std::launch::async, [order] {
        for (Atlas* a : order) a->decodedAhead = Decode(*a);
    });
#endif
}

bool AtlasLibrary::Decode(Atlas& atlas) {
    // No log line from here: it may run on a worker thread. The caller tells.
    int channels = 0, width = 0, height = 0;
    // Asking for four channels yields RGBA whatever the file stores, which is the layout the page
    // patches use.
    unsigned char* pixels = stbi_load(atlas.file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return false;
    // The size was read with the description; a picture that changed since is not taken.
    if (width != atlas.width || height != atlas.height) {
        stbi_image_free(pixels);
        return false;
    }
    // The decoder's own buffer goes to the page as it is: no copy.
    atlas.rgba = std::shared_ptr<const uint8_t>(pixels, [](const uint8_t* p) { stbi_image_free(const_cast<uint8_t*>(p)); });
    return true;
}

// Expects a valid region and decoded pixels. The patch shares ownership of the buffer, so the
// caller may reset a.rgba straight afterwards.
void AtlasLibrary::Send(TextureBook& book, const Atlas& a) {
    PagePatch patch;
    patch.x = a.region.x;
    patch.y = a.region.y;
    // The width stays the picture's own because the renderer takes rows as p.w pixels long; the
    // height is the region's, so the empty rows below the sprites are not sent.
    patch.w = a.width;
    patch.h = a.region.h;
    patch.pixels = a.rgba;
    book.pages()[static_cast<size_t>(a.region.page)].Add(std::move(patch));
}

bool AtlasLibrary::Resend(TextureBook& book, const std::function<void(TextureBook&)>& sendNow) {
    bool ok = true;
    for (auto& a : atlases_) {
        // An atlas that got no room in Reserve has no page to refill.
        if (!a.region.valid()) continue;
        if (!Decode(a)) {
            Log::Error("Texture atlas picture " + a.file + " cannot be read again: its pictures stay blank");
            ok = false;
            continue;
        }
        Send(book, a);
        a.rgba.reset();
        if (sendNow) sendNow(book);
    }
    // The white patch was lost with its page as well, so it is queued again; without sendNow,
    // everything waits for the caller's upload.
    PlaceWhite(book);
    return ok;
}

void AtlasLibrary::Reserve(TextureBook& book) {
    // Tallest first packs the shelves tightest.
    std::vector<Atlas*> order;
    for (auto& a : atlases_) order.push_back(&a);
    std::stable_sort(order.begin(), order.end(), [](Atlas* a, Atlas* b) { return a->usedHeight > b->usedHeight; });
    for (Atlas* a : order) {
        // An atlas without a usable sprite has zero used rows; it still asks for one, so the
        // allocation is never of height zero.
        a->region = book.Allocate(a->width, std::max(1, a->usedHeight));
        if (!a->region.valid())
            Log::Error("Texture atlas " + a->file + " is larger than the GPU's textures (" +
                       std::to_string(book.maxPageSize()) + " pixels)");
    }
    // A "ui/white" sprite counts only if its atlas found room, since Place registers no sprites of
    // an atlas without a region.
    bool haveWhite = false;
    for (auto& a : atlases_)
        for (auto& s : a.sprites) haveWhite |= s.name == "ui/white" && a.region.valid();
    if (!haveWhite) whiteRegion_ = book.Allocate(kWhitePatch, kWhitePatch);
}

void AtlasLibrary::Place(TextureBook& book, const std::function<void(TextureBook&)>& sendNow) {
    // Waits for the worker and rethrows anything it threw. From here on the atlases belong to this
    // thread again.
    if (decodingAhead_.valid()) decodingAhead_.get();
    for (auto& a : atlases_) {
        if (!a.region.valid()) {
            a.rgba.reset();
            continue;
        }
        const TexturePage& page = book.pages()[static_cast<size_t>(a.region.page)];
        if (a.decodedAhead || Decode(a)) {
            // The pixels are about to be released, so the flag must not go on claiming that rgba
            // holds them.
            a.decodedAhead = false;
            Send(book, a);
            a.rgba.reset();
            if (sendNow) sendNow(book);  // on the GPU, and out of memory, before the next
        } else {
            Log::Error("Texture atlas picture " + a.file + " cannot be decoded: its pictures are drawn as plain rectangles");
        }
        // Coordinates are fractions of the whole page, so its size must be final by now. A sprite
        // at x = 10, 30 wide, in a region at x = 100 of a 1024 page spans 110/1024 to 140/1024.
        const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
        for (auto& s : a.sprites) {
            SpriteInfo info;
            info.page = a.region.page;
            info.uvMin = {static_cast<float>(a.region.x + s.x) / pw, static_cast<float>(a.region.y + s.y) / ph};
            info.uvMax = {static_cast<float>(a.region.x + s.x + s.w) / pw, static_cast<float>(a.region.y + s.y + s.h) / ph};
            info.width = s.w;
            info.height = s.h;
            info.border = s.border;
            sprites_[s.name] = info;
        }
    }
    PlaceWhite(book);
}

void AtlasLibrary::PlaceWhite(TextureBook& book) {
    if (auto it = sprites_.find("ui/white"); it != sprites_.end()) {
        whitePage_ = it->second.page;
        // The middle of the sprite, as far as possible from neighbours that filtering might blend
        // in.
        whiteUv_ = (it->second.uvMin + it->second.uvMax) * 0.5f;
        return;
    }
    if (!whiteRegion_.valid()) return;
    TexturePage& page = book.pages()[static_cast<size_t>(whiteRegion_.page)];
    // One static array serves every call, Resend included.
    static const auto white = std::make_shared<const std::array<uint8_t, kWhitePatch * kWhitePatch * 4>>([] {
        std::array<uint8_t, kWhitePatch * kWhitePatch * 4> px;
        px.fill(255);
        return px;
    }());
    // The pointer passed on aims at the bytes but shares ownership of the array, so the pixels
    // outlive the pending patch.
    page.Add({whiteRegion_.x, whiteRegion_.y, kWhitePatch, kWhitePatch, false, std::shared_ptr<const uint8_t>(white, white->data())});
    whitePage_ = whiteRegion_.page;
    whiteUv_ = {(static_cast<float>(whiteRegion_.x) + kWhitePatch / 2.f) / static_cast<float>(page.width),
                (static_cast<float>(whiteRegion_.y) + kWhitePatch / 2.f) / static_cast<float>(page.height)};
}

// The pointer stays good while sprites_ keeps the entry: a growing unordered_map does not move its
// elements.
const SpriteInfo* AtlasLibrary::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const SpriteInfo* AtlasLibrary::Lookup(const std::string& name) {
    if (const SpriteInfo* s = Find(name)) return s;
    // insert reports true only for a name not seen before, which keeps a sprite missing in every
    // frame from flooding the log. An empty name misses silently.
    if (!name.empty() && reported_.insert(name).second)
        Log::Error("Sprite '" + name + "' is not in the texture atlases; drawn as a plain rectangle");
    return nullptr;
}

}  // namespace pl::gfx

/*
 * Lays sprites out in one texture and writes it as a PNG with a JSON index. Add collects sprites,
 * Pack finds a size and fills the texture and rectangles, and Write saves them. Rectangles match
 * sprites by index, so Pack must have succeeded after the last Add before Write is called.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

namespace pl::atlas {

void AtlasPacker::Add(Sprite sprite) {
    sprites.push_back(std::move(sprite));
}

namespace {

// Tries one size and reports whether all sprites fit; out is rebuilt on each attempt.
bool TryPack(const std::vector<Sprite>& sprites, int width, int height, std::vector<stbrp_rect>& out) {
    // One node per pixel of width lets stb_rect_pack place rectangles at exact widths, without
    // rounding them up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context ctx;
    stbrp_init_target(&ctx, width, height, nodes.data(), static_cast<int>(nodes.size()));
    out.assign(sprites.size(), {});
    for (size_t i = 0; i < sprites.size(); ++i) {
        out[i].id = static_cast<int>(i);
        // Padding is reserved on both sides, so the borders of neighbouring sprites do not
        // overlap.
        out[i].w = sprites[i].image.Width() + 2 * AtlasPacker::padding;
        out[i].h = sprites[i].image.Height() + 2 * AtlasPacker::padding;
    }
    return stbrp_pack_rects(&ctx, out.data(), static_cast<int>(out.size())) == 1;
}

// Copies the sprite and repeats its outermost pixels `pad` times around it.
void BlitExtruded(Image& dst, const Image& src, int x0, int y0, int pad) {
    for (int y = -pad; y < src.Height() + pad; ++y) {
        // Clamping maps positions outside the sprite to its nearest edge pixel: for a width of 3
        // and a pad of 2, x runs from -2 to 4 and reads columns 0, 0, 0, 1, 2, 2, 2.
        const int sy = std::clamp(y, 0, src.Height() - 1);
        for (int x = -pad; x < src.Width() + pad; ++x) {
            const int sx = std::clamp(x, 0, src.Width() - 1);
            dst.At(x0 + x, y0 + y) = src.At(sx, sy);
        }
    }
}

}  // namespace

bool AtlasPacker::Pack(std::string* error) {
    // Ordered by growing area, so the first size that fits is also the smallest in the list.
    static constexpr std::pair<int, int> sizes[] = {
        {256, 256}, {512, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 1280}, {2048, 1536},
        {2048, 2048}};
    for (const Sprite& s : sprites) {
        // An empty image would give the clamp in BlitExtruded an upper bound below its lower one.
        if (s.image.Empty()) {
            if (error) *error = "sprite " + s.name + " has no pixels";
            return false;
        }
    }
    std::vector<stbrp_rect> placed;
    for (auto [w, h] : sizes) {
        if (w > maxSize || h > maxSize || !TryPack(sprites, w, h, placed)) continue;
        // Rows below the lowest sprite stay out of the picture: the game decodes every row
        // it ships, and a decoded row costs memory on a phone.
        int used = 0;
        for (const stbrp_rect& r : placed) used = std::max(used, r.y + r.h);
        // The height is rounded up to a multiple of 4: 130 used rows become 133 / 4 * 4 = 132.
        texture = Image(w, std::min(h, (used + 3) / 4 * 4));
        rects.assign(sprites.size(), {});
        for (const stbrp_rect& r : placed) {
            const Sprite& s = sprites[r.id];
            const int x = r.x + padding, y = r.y + padding;
            BlitExtruded(texture, s.image, x, y, padding);
            // The recorded rectangle covers the sprite alone, without its repeated border.
            rects[r.id] = {x, y, s.image.Width(), s.image.Height()};
        }
        return true;
    }
    if (error) *error = "sprites do not fit in " + std::to_string(maxSize) + "x" + std::to_string(maxSize);
    return false;
}

bool AtlasPacker::Write(const std::string& dir, const std::string& name, std::string* error) const {
    const std::string png = name + ".png";
    if (!texture.WritePng(dir + "/" + png)) {
        if (error) *error = "cannot write " + dir + "/" + png;
        return false;
    }
    nlohmann::ordered_json doc;
    doc["image"] = png;
    doc["width"] = texture.Width();
    doc["height"] = texture.Height();
    // Created up front so that an atlas with no sets still has an empty object here.
    doc["sets"] = nlohmann::ordered_json::object();
    for (const auto& [set, count] : sets) doc["sets"][set] = count;
    auto& list = doc["sprites"] = nlohmann::ordered_json::object();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const PackedRect& r = rects[i];
        nlohmann::ordered_json entry{{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
        if (sprites[i].nineSlice) entry["border"] = sprites[i].border;
        list[sprites[i].name] = entry;
    }
    const std::string jsonPath = dir + "/" + name + ".json";
    std::ofstream out(jsonPath);
    out << doc.dump(1) << '\n';
    // A file that could not be opened also leaves the stream failed, so one test after writing
    // covers both cases.
    if (!out) {
        if (error) *error = "cannot write " + jsonPath;
        return false;
    }
    return true;
}

}  // namespace pl::atlas

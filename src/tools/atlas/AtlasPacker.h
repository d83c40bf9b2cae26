#pragma once
#include <map>
#include <string>
#include <vector>

#include "Sprite.h"

namespace pl::atlas {

// Where a sprite landed in the packed picture (pixels, origin top-left).
struct PackedRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Packs sprites into one texture no larger than maxSize on a side. Every
// sprite gets `padding` pixels of its own edge repeated around it, so that
// bilinear filtering at a sprite's border never reads a neighbour.
class AtlasPacker {
public:
    static constexpr int padding = 2;
    static constexpr int maxSize = 2048;

    void Add(Sprite sprite);
    // Numbered sets ("animals" -> 48) that the atlas announces to the game.
    void DeclareSet(const std::string& set, int count) { sets[set] = count; }

    // Packs into the smallest of a few texture sizes that holds everything (powers of two,
    // and 2048 wide with 1280 or 1536 rows), then leaves out the empty rows at the bottom.
    // False (with a reason) when it does not fit in maxSize x maxSize.
    bool Pack(std::string* error);

    // Writes NAME.png and NAME.json into dir. Call after Pack.
    bool Write(const std::string& dir, const std::string& name, std::string* error) const;

    const Image& Texture() const { return texture; }
    const std::vector<Sprite>& Sprites() const { return sprites; }
    const std::vector<PackedRect>& Rects() const { return rects; }

private:
    std::vector<Sprite> sprites;
    std::vector<PackedRect> rects;
    std::map<std::string, int> sets;
    Image texture;
};

}  // namespace pl::atlas

/*
 * Draws the sprites, groups them into the "pictures" and "ui" atlases, packs each one and writes
 * it out. ComposeAtlases must succeed before WriteAtlases, which relies on the packed textures and
 * rectangles. Failures stop the work at once and are described through error, which may be null.
 */
#include "AtlasBuilder.h"

#include <filesystem>
#include <set>

#include "EmojiRasterizer.h"
#include "EmojiSets.h"
#include "ShapeSet.h"
#include "UiArt.h"

namespace pl::atlas {

namespace {

// The count is taken before the loop moves the sprites out.
void AddSet(AtlasPacker& packer, const std::string& set, std::vector<Sprite> sprites) {
    packer.DeclareSet(set, static_cast<int>(sprites.size()));
    for (Sprite& s : sprites) packer.Add(std::move(s));
}

// Checks across all atlases together, so a name in "ui" may not repeat one in "pictures". Within
// one atlas, a second sprite of the same name would replace the first in the JSON.
bool NamesUnique(const std::vector<NamedAtlas>& atlases, std::string* error) {
    std::set<std::string> seen;
    for (const NamedAtlas& a : atlases) {
        for (const Sprite& s : a.packer.Sprites()) {
            if (!seen.insert(s.name).second) {
                if (error) *error = "sprite name used twice: " + s.name;
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool ComposeAtlases(const std::string& emojiFont, std::vector<NamedAtlas>& out, std::string* error) {
    EmojiRasterizer font(emojiFont);
    if (!font.Ok()) {
        if (error) *error = font.Error();
        return false;
    }
    // A font that fails to load returns before this, leaving the caller's vector as it was.
    out.clear();
    NamedAtlas pictures{"pictures", {}};
    std::vector<Sprite> animals, food;
    if (!BuildEmojiSet(font, "animals", AnimalCodepoints(), animals, error)) return false;
    if (!BuildEmojiSet(font, "food", FoodCodepoints(), food, error)) return false;
    AddSet(pictures.packer, "animals", std::move(animals));
    AddSet(pictures.packer, "food", std::move(food));
    AddSet(pictures.packer, "shapes", BuildShapeSet());

    NamedAtlas ui{"ui", {}};
    for (auto* build : {&BuildTileArt, &BuildWidgetArt, &BuildIcons}) {
        for (Sprite& s : build()) ui.packer.Add(std::move(s));
    }
    out.push_back(std::move(pictures));
    out.push_back(std::move(ui));
    if (!NamesUnique(out, error)) return false;
    for (NamedAtlas& a : out) {
        // Packing follows the name check, so a duplicate is reported before any layout work.
        if (!a.packer.Pack(error)) {
            if (error) *error = a.name + ": " + *error;
            return false;
        }
    }
    return true;
}

bool WriteAtlases(const std::vector<NamedAtlas>& atlases, const std::string& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    for (const NamedAtlas& a : atlases) {
        if (!a.packer.Write(dir, a.name, error)) return false;
    }
    return true;
}

}  // namespace pl::atlas

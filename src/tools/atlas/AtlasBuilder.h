#pragma once
#include <string>
#include <vector>

#include "AtlasPacker.h"

namespace pl::atlas {

// Where Debian's fonts-noto-color-emoji puts its font.
inline constexpr const char* defaultEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// One atlas of the game: its file name (without extension) and its sprites.
struct NamedAtlas {
    std::string name;
    AtlasPacker packer;
};

// Draws every picture and interface sprite and packs them into the game's
// atlases: "pictures" (the numbered picture sets) and "ui".
bool ComposeAtlases(const std::string& emojiFont, std::vector<NamedAtlas>& out, std::string* error);

// Writes NAME.png and NAME.json for each atlas into dir, creating dir.
bool WriteAtlases(const std::vector<NamedAtlas>& atlases, const std::string& dir, std::string* error);

}  // namespace pl::atlas

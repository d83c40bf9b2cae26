#pragma once
#include <string>
#include <vector>

#include "Sprite.h"

namespace pl::atlas {

class EmojiRasterizer;

// Side of every picture-set sprite, and the size of its visible content.
constexpr int pictureSize = 128;
constexpr int pictureContent = 116;

// The codepoints of the emoji picture sets, chosen so that no two pictures of
// a set share both colour and outline.
const std::vector<char32_t>& AnimalCodepoints();
const std::vector<char32_t>& FoodCodepoints();

// Renders a set as sprites "set/0" .. "set/N-1". Fails, naming the codepoint,
// when the font lacks a glyph.
bool BuildEmojiSet(const EmojiRasterizer& font, const std::string& set, const std::vector<char32_t>& codepoints,
                   std::vector<Sprite>& out, std::string* error);

}  // namespace pl::atlas

#pragma once
#include <string>
#include <string_view>

namespace pl::gfx {

// The font file for a fontconfig pattern such as "DejaVu Sans" or "DejaVu Sans:bold": one
// shipped in the game's data folder (fonts/DejaVuSans-Bold.ttf), else the installed font
// that fontconfig matches best; empty when there is none.
// The one place where the game looks fonts up, so that the renderer and any tool that
// bakes letters ahead of time agree on the file.
std::string FindFontFile(std::string_view pattern);

}  // namespace pl::gfx

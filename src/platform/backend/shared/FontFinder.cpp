/*
 * Resolves a font pattern to a file path, trying the shipped fonts first and asking fontconfig,
 * where it is built in, only after a miss.
 */
#include "platform/backend/shared/FontFinder.h"

#include <filesystem>

#include "platform/services/GameData.h"

#if PAIRLINK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace pl::gfx {
namespace {

// A font shipped in the game's data: fonts/DejaVuSans.ttf for "DejaVu Sans",
// fonts/DejaVuSans-Bold.ttf for "DejaVu Sans:bold".
std::string ShippedFont(std::string_view pattern) {
    std::string name;
    // Without a colon, find gives npos and substr keeps the whole pattern.
    for (char c : pattern.substr(0, pattern.find(':')))
        if (c != ' ') name += c;
    if (pattern.find(":bold") != std::string_view::npos) name += "-Bold";
    const std::filesystem::path file = GameData::Directory() / "fonts" / (name + ".ttf");
    std::error_code ec;
    // The error code overload makes an unreadable folder count as a missing font instead of
    // throwing.
    return std::filesystem::exists(file, ec) ? file.string() : std::string();
}

}  // namespace

std::string FindFontFile(std::string_view pattern) {
    std::string file = ShippedFont(pattern);
#if PAIRLINK_HAVE_FONTCONFIG
    if (!file.empty()) return file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return file;
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(pattern).c_str()));
    if (want) {
        // FcFontMatch expects both substitutions to have been applied to the pattern first.
        FcConfigSubstitute(config, want, FcMatchPattern);
        FcDefaultSubstitute(want);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, want, &result)) {
            FcChar8* path = nullptr;
            // The path belongs to the match, so it is copied into file before the match is
            // destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(want);
    }
    FcConfigDestroy(config);
#endif
    return file;
}

}  // namespace pl::gfx

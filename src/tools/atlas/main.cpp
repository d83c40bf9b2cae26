// pairlink-atlas OUTDIR [--contact-sheet FILE.png] [--font EMOJI.ttf]
// Draws the game's pictures and interface art and writes the texture atlases
// (PNG + JSON) into OUTDIR. The build runs it; people run it to look at the art.
#include <cstdio>
#include <string>
#include <string_view>

#include "AtlasBuilder.h"
#include "ContactSheet.h"

int main(int argc, char** argv) {
    using namespace pl::atlas;
    std::string outDir, sheetPath, font = defaultEmojiFont;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--contact-sheet" && i + 1 < argc) {
            sheetPath = argv[++i];
        } else if (arg == "--font" && i + 1 < argc) {
            font = argv[++i];
        } else if (outDir.empty() && !arg.starts_with("--")) {
            outDir = arg;
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: pairlink-atlas OUTDIR [--contact-sheet FILE.png] [--font EMOJI.ttf]\n");
        return 2;
    }
    std::vector<NamedAtlas> atlases;
    std::string error;
    if (!ComposeAtlases(font, atlases, &error) || !WriteAtlases(atlases, outDir, &error)) {
        std::fprintf(stderr, "pairlink-atlas: %s\n", error.c_str());
        return 1;
    }
    for (const NamedAtlas& a : atlases) {
        std::printf("%s/%s.png: %dx%d, %zu sprites\n", outDir.c_str(), a.name.c_str(), a.packer.Texture().Width(),
                    a.packer.Texture().Height(), a.packer.Sprites().size());
    }
    if (!sheetPath.empty()) {
        if (!RenderContactSheet(atlases).WritePng(sheetPath)) {
            std::fprintf(stderr, "pairlink-atlas: cannot write %s\n", sheetPath.c_str());
            return 1;
        }
        std::printf("contact sheet: %s\n", sheetPath.c_str());
    }
    return 0;
}

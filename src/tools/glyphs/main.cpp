// pairlink-glyphs OUTDIR: bakes the game's letters (the printable ASCII letters of both
// typefaces, as distance fields) into OUTDIR/glyphs.png and glyphs.json. The build runs it,
// so the game takes them as it takes the picture atlases instead of baking them each start.
#include <cstdio>

#include "platform/backend/shared/GlyphCache.h"
#include "platform/backend/shared/RenderAssets.h"
#include "platform/backend/shared/TextureBook.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pairlink-glyphs OUTDIR\n");
        return 2;
    }
    pl::gfx::TextureBook book;
    pl::gfx::GlyphCache glyphs;
    if (!glyphs.LoadFonts(pl::gfx::AssetPaths::DefaultFont(false), pl::gfx::AssetPaths::DefaultFont(true))) return 1;
    glyphs.Reserve(book);
    book.Finish();
    glyphs.Prewarm(book);
    if (!glyphs.SaveBaked(argv[1])) {
        std::fprintf(stderr, "pairlink-glyphs: cannot write the letters into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

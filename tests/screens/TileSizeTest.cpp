// How large the tiles of each preset board are on the screen, for phones held upright and
// on their side: held upright a board is turned and fills the space between the HUD's
// bands, so its tiles come out far larger than the landscape canvas letterboxed into the
// same screen would give. Prints the table (pixels, and millimetres on a 6.1-inch
// phone of that shape, or a 10.2-inch tablet for 3:4).
#include "PlayFixture.h"

#include <cmath>
#include <cstdio>

#include "board/KuvoItem.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace pairlink {
namespace {

struct Phone {
    const char* name;
    int w, h;
    float diagonalInches;
};

// Phones of 6.1 inches; the 3:4 screen is a 10.2-inch tablet.
constexpr Phone kPhones[] = {{"9:16", 1080, 1920, 6.1f},   {"9:19.5", 1080, 2340, 6.1f}, {"9:21", 1080, 2520, 6.1f},
                             {"3:4", 1536, 2048, 10.2f},   {"16:9", 1920, 1080, 6.1f},   {"19.5:9", 2340, 1080, 6.1f},
                             {"21:9", 2520, 1080, 6.1f}};

constexpr float kMillimetresPerInch = 25.4f;

class TileSizeTest : public testing::PlayFixture {
protected:
    // The edge of a tile as drawn, in screen pixels.
    float TilePixels() {
        const pl::Widget* w = board().kuvoItems.front()->GetComponent<pl::Widget>();
        const float worldUnits = w->SeenMax().x - w->SeenMin().x;
        const float pixelsPerUnit = pl::Screen::Viewport().w / pl::Screen::CanvasSize().x;
        return worldUnits * pl::Canvas::kUnitsPerWorldUnit * pixelsPerUnit;
    }
    float Open(HandleGameplay::MatrixSize preset, int w, int h) {
        runner.SetScreenSize(w, h);
        level = LevelBoard{};
        level.matrixSize = preset;
        runner.Load("play");
        // The grid has placed the tiles and the view has fitted the board after two frames.
        runner.StepFrames(2);
        return TilePixels();
    }
};

TEST_F(TileSizeTest, UprightBoardsGetFarLargerTilesThanALetterboxedLandscapeCanvas) {
    struct Preset {
        const char* name;
        HandleGameplay::MatrixSize size;
    };
    const Preset presets[] = {{"Small 12x7", HandleGameplay::MatrixSize::Small},
                              {"Medium 14x8", HandleGameplay::MatrixSize::Medium},
                              {"Large 16x7", HandleGameplay::MatrixSize::Large}};
    std::printf("%-12s %-8s %10s %8s\n", "board", "shape", "tile px", "mm");
    for (const Preset& p : presets) {
        // The tile on the 1920 × 1080 canvas, which the old view letterboxed into every screen.
        const float landscapeCanvasTile = Open(p.size, 1920, 1080);
        for (const Phone& phone : kPhones) {
            SCOPED_TRACE(std::string(p.name) + " " + phone.name);
            const float px = Open(p.size, phone.w, phone.h);
            const float pixelsPerMm = std::hypot(static_cast<float>(phone.w), static_cast<float>(phone.h)) /
                                      (phone.diagonalInches * kMillimetresPerInch);
            std::printf("%-12s %-8s %10.0f %8.1f\n", p.name, phone.name, px, px / pixelsPerMm);
            // Phones gain at least half as much again; the squarer tablet less.
            if (phone.h > phone.w) {
                const float letterboxed = landscapeCanvasTile * static_cast<float>(phone.w) / 1920.f;
                const float gain = phone.h >= 16 * phone.w / 9 ? 1.5f : 1.1f;
                EXPECT_GT(px, gain * letterboxed) << "letterboxed it was " << letterboxed << " px";
            }
        }
    }
}

}  // namespace
}  // namespace pairlink

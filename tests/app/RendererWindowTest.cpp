// What the renderer puts on a real screen: tiles cell by cell, letterbox bars, fills, text,
// lines, the pressed look and the keyboard cursor, read back from screenshots.
#include <cstdlib>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pairlink::test {
namespace {

// The bar check and the pressed-button width check spell this colour out again as 0x20, 0x30 and
// 0x40, so a change here must be made there too.
constexpr pl::Color kBackdrop = pl::Color::rgb(0x203040);

// Sets up what every scene in these tests starts from, a camera clearing to the backdrop colour
// and a canvas, and returns the canvas so that pictures can be parented to it.
pl::GameObject* Canvas(pl::Scene& s) {
    auto* cam = s.CreateObject("Main Camera")->AddComponent<pl::Camera>();
    cam->backgroundColor = kBackdrop;
    auto* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<pl::Canvas>();
    // 100 canvas units make one world unit. Pictures are placed in canvas units while screenshots
    // are sampled in world units, so an object at x = 400 is looked for at x = 4.
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    return canvas;
}

// Adds an image under the parent. The position is local, so a picture hung on a tile is offset
// from that tile's centre and not from the canvas.
pl::Image* Picture(pl::GameObject* parent, const std::string& name, const std::string& sprite, pl::Vec2 size, pl::Vec2 pos) {
    auto* o = parent->scene()->CreateObject(name, parent);
    o->SetLocalPosition(pos);
    auto* img = o->AddComponent<pl::Image>();
    img->sprite = sprite;
    img->size = size;
    return img;
}

// A board drawn as text: '#' is a tile, '.' a hole. Rows from the top, cells 100 units.
const std::vector<std::string> kBoard = {
    "################",
    "#..############.",
    "########.#######",
    "######....######",
    "################",
    ".##############.",
    "#######..#######",
};
constexpr float kCell = 100;

// Centres the grid on the canvas origin and turns rows counted from the top into y pointing up.
// With 16 columns and 7 rows, cell (0, 0) lies at (-7.5 * 100, 3 * 100) = (-750, 300) and cell (6,
// 15) at (750, -300).
pl::Vec2 CellCentre(int row, int col) {
    const float w = static_cast<float>(kBoard[0].size()), h = static_cast<float>(kBoard.size());
    return {(static_cast<float>(col) - (w - 1) / 2) * kCell, ((h - 1) / 2 - static_cast<float>(row)) * kCell};
}

// Passed to Open as the scene builder. It walks kBoard in the same way as the test that reads the
// board back, so both agree on which cells hold a tile.
void BuildBoard(pl::Scene& s) {
    auto* canvas = Canvas(s);
    for (size_t r = 0; r < kBoard.size(); ++r)
        for (size_t c = 0; c < kBoard[r].size(); ++c) {
            if (kBoard[r][c] != '#') continue;
            auto pos = CellCentre(static_cast<int>(r), static_cast<int>(c));
            // A tile is 94 units wide in a 100 unit cell, which leaves a gap of 6 between
            // neighbours.
            auto* tile = Picture(canvas, "Tile", "ui/tile", {kCell - 6, kCell - 6}, pos);
            // The picture number runs along the rows and wraps at 48, so with 16 columns row 3
            // starts again at picture 0. The 66 unit picture is raised by 3, so its top edge is 33
            // + 3 = 36 units above the tile's centre.
            Picture(tile->gameObject(), "Picture", "animals/" + std::to_string((r * 16 + c) % 48), {66, 66}, {0, 3});
        }
}


// Samples one point per cell, 36 units above the centre. That is 11 units below the tile's top
// edge (94 / 2 = 47) and level with the top of the picture, so the tile's own face is seen there.
// Holes are sampled too and must not look like a tile.
TEST_F(WindowTest, EveryTileOfALargeBoardIsDrawnInItsCell) {
    Open(BuildBoard);
    ScreenshotImage shot = Shot("board");
    ASSERT_FALSE(shot.empty());
    EXPECT_GT(shot.Spread(), 20) << "the frame is blank";
    int tiles = 0, seen = 0;
    for (size_t r = 0; r < kBoard.size(); ++r)
        for (size_t c = 0; c < kBoard[r].size(); ++c) {
            const bool tile = kBoard[r][c] == '#';
            tiles += tile;
            // World units: 100 canvas units each.
            pl::Vec2 face = (CellCentre(static_cast<int>(r), static_cast<int>(c)) + pl::Vec2{0, kCell * 0.36f}) * 0.01f;
            // AtWorld goes through the current camera view, so the shot has to be taken before any
            // point is looked up.
            const bool looks = LooksLikeTileFace(shot.AtWorld(face));
            seen += looks;
            EXPECT_EQ(looks, tile) << "row " << r << " column " << c;
        }
    EXPECT_EQ(seen, tiles);
    // One texture page for the atlases: the board takes a single draw call.
    EXPECT_EQ(runner->lastFrame().drawCalls(), 1);
}

// The window is narrower than 16:9, so the width decides the scale: 1000 * 9 / 16 = 562.5 pixels
// of height are used and the remaining 237.5 are split between the two bars. Rows 40 and 760 fall
// well inside them.
TEST_F(WindowTest, ANarrowWindowShowsTheWholeCanvasBetweenBars) {
    Open(BuildBoard, 1000, 800);
    ScreenshotImage shot = Shot("letterbox");
    ASSERT_EQ(shot.width, 1000);
    // 16:9 in 1000 x 800 leaves 118 pixel bars above and below.
    const auto bar = shot.At(500, 40), barBelow = shot.At(500, 760);
    // The bars must show the camera's background colour, within 2 per channel.
    for (auto p : {bar, barBelow}) {
        EXPECT_NEAR(p.r, 0x20, 2);
        EXPECT_NEAR(p.g, 0x30, 2);
        EXPECT_NEAR(p.b, 0x40, 2);
    }
    // The corner tiles are inside the view.
    EXPECT_TRUE(LooksLikeTileFace(shot.AtWorld((CellCentre(0, 0) + pl::Vec2{0, kCell * 0.36f}) * 0.01f)));
    // Row 6, column 15 is the corner opposite to (0, 0), so the two checks together cover all four
    // sides of the view.
    EXPECT_TRUE(LooksLikeTileFace(shot.AtWorld((CellCentre(6, 15) + pl::Vec2{0, kCell * 0.36f}) * 0.01f)));
}

// In the same narrow window the bars take the backdrop's colour, while a picture that is not a
// backdrop is still cut at the edge of the view.
TEST_F(WindowTest, ABackdropFillsTheBarsWhileEverythingElseStaysInTheView) {
    Open([](pl::Scene& s) {
        auto* canvas = Canvas(s);
        // This picture is just 19.2 by 10.8 world units, the size of the view, so its own
        // rectangle does not reach into the bars.
        auto* backdrop = Picture(canvas, "Backdrop", "ui/white", {1920, 1080}, {});
        backdrop->color = pl::Color::rgb(0x40c080);
        // A badge that reaches past the view's top edge.
        auto* badge = Picture(canvas, "Badge", "ui/white", {600, 200}, {0, 500});
        badge->color = pl::Color::rgb(0xff0000);
        Picture(canvas, "Tile", "ui/tile", {200, 200}, {0, 0});
    }, 1000, 800);
    ScreenshotImage shot = Shot("backdrop");
    auto near = [](ScreenshotImage::Rgb p, int r, int g, int b) {
        return std::abs(p.r - r) < 4 && std::abs(p.g - g) < 4 && std::abs(p.b - b) < 4;
    };
    EXPECT_TRUE(near(shot.At(500, 20), 0x40, 0xc0, 0x80)) << "bar above";
    EXPECT_TRUE(near(shot.At(500, 780), 0x40, 0xc0, 0x80)) << "bar below";
    EXPECT_TRUE(near(shot.AtWorld({0, 5.2f}), 0xff, 0, 0)) << "the badge inside the view";
    EXPECT_TRUE(near(shot.AtWorld({0, 5.7f}), 0x40, 0xc0, 0x80)) << "the badge is cut at the view's edge";
    EXPECT_LE(runner->lastFrame().drawCalls(), 2);
}

// Each sample lies inside the full rectangle of its picture, so a point that is not white was
// removed by the fill and not missed by the placement.
TEST_F(WindowTest, RadialAndHorizontalFillsCutThePicture) {
    Open([](pl::Scene& s) {
        auto* canvas = Canvas(s);
        // The ring covers x from -6 to -2 and y from -2 to 2 in the world. The samples sit one
        // unit from its centre (-4, 0) along both axes, one in each quarter.
        auto* ring = Picture(canvas, "Ring", "ui/white", {400, 400}, {-400, 0});
        ring->fillMethod = pl::Image::FillMethod::Radial360;
        ring->fillAmount = 0.25f;  // from twelve o'clock to three
        // The bar covers x from 1 to 7. Half filled it ends at 4, so x = 2 is white and x = 6 is
        // not.
        auto* bar = Picture(canvas, "Bar", "ui/white", {600, 100}, {400, 0});
        bar->fillMethod = pl::Image::FillMethod::Horizontal;
        bar->fillAmount = 0.5f;
    });
    ScreenshotImage shot = Shot("fills");
    // The backdrop's brightness is about 45, so a limit of 240 separates it clearly from white.
    auto white = [&](pl::Vec2 w) { return Brightness(shot.AtWorld(w)) > 240; };
    EXPECT_TRUE(white({-4 + 1, 1}));     // upper right quarter of the ring
    EXPECT_FALSE(white({-4 - 1, 1}));    // upper left
    EXPECT_FALSE(white({-4 + 1, -1}));   // lower right
    EXPECT_FALSE(white({-4 - 1, -1}));
    EXPECT_TRUE(white({4 - 2, 0}));      // the bar's left half
    EXPECT_FALSE(white({4 + 2, 0}));
}

// Dark text on white paper of the same size lets average brightness stand for ink: a band with
// glyphs gets darker and a band without them stays near 255.
TEST_F(WindowTest, TextIsDrawnInsideItsRectangle) {
    Open([](pl::Scene& s) {
        auto* canvas = Canvas(s);
        Picture(canvas, "Paper", "ui/white", {1200, 300}, {0, 0});
        auto* o = s.CreateObject("Title", canvas);
        auto* t = o->AddComponent<pl::Text>();
        t->text = "PAIRLINK 2048";
        t->fontSize = 160;
        t->size = {1200, 300};
        t->color = pl::Color::rgb(0x101010);
        t->bold = true;
    });
    ScreenshotImage shot = Shot("text");
    // Ink in the middle band, none above or below the line.
    EXPECT_LT(shot.MeanBrightness({-5.5f, -0.6f}, {5.5f, 0.6f}), 200);
    // The paper reaches from -1.5 to 1.5 in y, so these two bands lie on the paper but outside the
    // line of text. Ink spilling there would pull the mean below 250.
    EXPECT_GT(shot.MeanBrightness({-5.5f, 1.0f}, {5.5f, 1.4f}), 250);
    EXPECT_GT(shot.MeanBrightness({-5.5f, -1.4f}, {5.5f, -1.0f}), 250);
}

// The line is 0.2 wide, so it covers 0.1 on each side of its path. Points on the path must be red,
// and points 0.25 beside it or 0.3 past its end must not.
TEST_F(WindowTest, ALineRunsBetweenItsPointsAtItsWidth) {
    Open([](pl::Scene& s) {
        // Only the camera and its backdrop are needed here; the line is not a child of the canvas
        // and its points are compared directly with world positions.
        Canvas(s);
        auto* line = s.CreateObject("Link")->AddComponent<pl::LineRenderer>();
        line->positions = {{-3, -2}, {-3, 2}, {3, 2}};
        line->startWidth = line->endWidth = 0.2f;
        line->startColor = line->endColor = pl::Color::rgb(0xff2020);
    });
    ScreenshotImage shot = Shot("line");
    auto red = [&](pl::Vec2 w) { auto p = shot.AtWorld(w); return p.r > 200 && p.g < 80; };
    EXPECT_TRUE(red({-3, 0}));
    EXPECT_TRUE(red({0, 2}));
    EXPECT_TRUE(red({-3, 2}));  // the corner is closed
    EXPECT_FALSE(red({-3 + 0.25f, 0}));
    EXPECT_FALSE(red({0, 2 - 0.25f}));
    EXPECT_FALSE(red({3.3f, 2}));
}

// Compares the same button before and during a press, so the limits are relative to its normal
// look and not to fixed colours.
TEST_F(WindowTest, AHeldButtonLooksPressedIn) {
    Open([](pl::Scene& s) {
        auto* canvas = Canvas(s);
        auto* img = Picture(canvas, "Button", "ui/tile", {400, 400}, {0, 0});
        img->gameObject()->AddComponent<pl::Button>();
    });
    ScreenshotImage up = Shot("up");
    // The pointer takes screen coordinates, so the button's world centre is converted first. The
    // step that follows lets the button react before the second shot.
    pl::Input::SetPointer(pl::Camera::WorldToScreen({0, 0}), true);
    Step();
    ScreenshotImage down = Shot("down");
    pl::Input::SetPointer(pl::Camera::WorldToScreen({0, 0}), false);
    // The button is 4 world units wide and the measured square is 3, which keeps the backdrop
    // around the shrunken button out of the mean.
    EXPECT_LT(down.MeanBrightness({-1.5f, -1.5f}, {1.5f, 1.5f}), up.MeanBrightness({-1.5f, -1.5f}, {1.5f, 1.5f}) - 15);
    // It also shrinks a little: fewer of the centre row's pixels differ from the backdrop.
    auto width = [](const ScreenshotImage& img) {
        int n = 0;
        for (int x = 0; x < img.width; ++x) n += std::abs(Brightness(img.At(x, img.height / 2)) - Brightness({0x20, 0x30, 0x40})) > 12;
        return n;
    };
    EXPECT_LT(width(down), width(up) * 0.97);
    // Together the limits ask for a shrink of between 3 and 10 percent: a button 200 pixels wide
    // must come out wider than 180 and narrower than 194.
    EXPECT_GT(width(down), width(up) * 0.9);
}

// The cursor is found by comparing shots from before and after a key press, in a square around the
// middle button and in one around its left neighbour.
TEST_F(WindowTest, ArrowKeysShowTheCursorAroundTheFocusedButton) {
    Open([](pl::Scene& s) {
        auto* canvas = Canvas(s);
        for (int i = 0; i < 3; ++i) {
            // The buttons are centred at x = -4, 0 and 4 in the world and reach 1 unit to each
            // side. The compared squares reach 1.3, which leaves a margin of 0.3 for a cursor
            // drawn outside the button.
            auto* img = Picture(canvas, "Button" + std::to_string(i), "ui/tile", {200, 200}, {-400.f + 400.f * static_cast<float>(i), 0});
            img->gameObject()->AddComponent<pl::Button>();
        }
    });
    ScreenshotImage before = Shot("before");
    pl::Input::SetKey(pl::Key::Right, true);
    Step();
    // The key is down for one step and up for the next, so the shot shows what remains after the
    // key is let go.
    pl::Input::SetKey(pl::Key::Right, false);
    Step();
    ScreenshotImage shown = Shot("shown");
    // The first key shows the cursor on the button nearest the centre, around its corners.
    EXPECT_GT(before.Difference(shown, {-1.3f, -1.3f}, {1.3f, 1.3f}), 2);
    // The left button must stay as it was, so the change is tied to the focused button and not to
    // the whole screen.
    EXPECT_LT(before.Difference(shown, {-5.3f, -1.3f}, {-2.7f, 1.3f}), 0.5);
}

}  // namespace
}  // namespace pairlink::test

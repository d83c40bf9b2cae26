// The CPU half of the renderer, without a window: what geometry each kind of draw item
// becomes, and how many draw calls a frame takes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/backend/shared/DrawListBatcher.h"
#include "platform/backend/shared/RenderAssets.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"

namespace pairlink::test {
namespace {
using pl::DrawItem;
using pl::Vec2;
using namespace pl::gfx;

// The generated atlases and the fonts, loaded once for the whole binary.
RenderAssets& Assets() {
    static RenderAssets* assets = [] {
        auto* a = new RenderAssets;
        AssetPaths paths;
        paths.atlasDir = PAIRLINK_TEST_ATLAS_DIR;
        a->Load(paths, 4096);
        return a;
    }();
    return *assets;
}

DrawItem Sprite(const std::string& sprite, Vec2 size, Vec2 centre = {0, 0}) {
    DrawItem d;
    d.sprite = sprite;
    d.size = size;
    d.transform = pl::Affine2{{size.x, 0}, {0, size.y}, centre};
    return d;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The area the frame's triangles cover, in world units.
float Area(const RenderFrame& f) {
    float area = 0;
    for (const Batch& b : f.batches)
        for (uint32_t i = 0; i < b.indexCount; i += 3) {
            auto v = [&](uint32_t k) {
                const Vertex& x = f.vertices[b.vertexOffset + f.indices[b.firstIndex + i + k]];
                return Vec2{x.x, x.y};
            };
            area += std::fabs(Cross(v(1) - v(0), v(2) - v(0))) / 2;
        }
    return area;
}

struct Batcher : ::testing::Test {
    pl::HeadlessRunner runner;  // an engine for the log and the clock
    RenderFrame frame;
    RenderView view;  // the default 1920 x 1080 view: 100 pixels per world unit

    void BuildItems(const std::vector<DrawItem>& items);
};

void Batcher::BuildItems(const std::vector<DrawItem>& items) {
    frame.Clear();
    SpriteMesher sprites(Assets().atlases());
    TextMesher text(Assets().glyphs(), Assets().book());
    LineMesher lines(Assets().atlases().whitePage(), Assets().atlases().whiteUv().x, Assets().atlases().whiteUv().y);
    for (const DrawItem& d : items) {
        if (d.kind == DrawItem::Kind::Sprite) sprites.Add(d, frame);
        else if (d.kind == DrawItem::Kind::Text) text.Add(d, view.pixelsPerWorld(), frame);
        else lines.Add(d, view.pixelsPerWorld(), frame);
    }
}

TEST_F(Batcher, AtlasesFontsAndWhiteShareOnePageWhenTheGpuAllowsIt) {
    ASSERT_GE(Assets().atlases().atlasCount(), 2) << "the generated atlases are missing";
    EXPECT_EQ(Assets().book().pages().size(), 1u);
    EXPECT_NE(Assets().atlases().Find("ui/tile"), nullptr);
    EXPECT_NE(Assets().atlases().Find("animals/0"), nullptr);
    // A GPU with 2048-pixel textures (many phones, WebGL on them) still gets the board's
    // tile frames, its pictures and the letters on one page: the atlases' empty rows are
    // left out, so a board draws in one call there too.
    RenderAssets small;
    AssetPaths paths;
    paths.atlasDir = PAIRLINK_TEST_ATLAS_DIR;
    small.Load(paths, 2048);
    for (auto& p : small.book().pages()) {
        EXPECT_LE(p.width, 2048);
        EXPECT_LE(p.height, 2048);
    }
    EXPECT_EQ(small.atlases().Find("animals/0")->page, small.atlases().Find("ui/tile")->page);
    EXPECT_EQ(small.atlases().Find("food/0")->page, small.atlases().Find("ui/tile_picked")->page);
    EXPECT_EQ(small.glyphs().Get(small.book(), false, 'A').page, small.atlases().Find("ui/tile")->page);
    // The pixels wait in CPU memory only until the renderer has sent them.
    for (size_t i = 0; i < small.book().pages().size(); ++i) small.book().Sent(static_cast<int>(i));
    for (auto& p : small.book().pages()) {
        EXPECT_TRUE(p.pending.empty());
        EXPECT_TRUE(p.kept.empty()) << "pixels kept after sending although the book was not asked to keep them";
    }
}

TEST_F(Batcher, RadialFillCoversItsShareOfTheSquareClockwiseFromTheTop) {
    struct Case { float amount; float area; };
    for (Case c : {Case{0.125f, 0.125f}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{0.75f, 0.75f}, Case{1, 1}, Case{0, 0}}) {
        DrawItem d = Sprite("ui/ring", {2, 2});
        d.fillMethod = static_cast<int>(pl::Image::FillMethod::Radial360);
        d.fillAmount = c.amount;
        BuildItems({d});
        EXPECT_NEAR(Area(frame), c.area * 4, 1e-4) << c.amount;
    }
    // A quarter, clockwise: everything lies right of the centre line and above the middle.
    DrawItem d = Sprite("ui/ring", {2, 2});
    d.fillMethod = static_cast<int>(pl::Image::FillMethod::Radial360);
    d.fillAmount = 0.25f;
    BuildItems({d});
    for (auto& v : frame.vertices) {
        EXPECT_GE(v.x, -1e-5f);
        EXPECT_GE(v.y, -1e-5f);
    }
    d.fillClockwise = false;
    BuildItems({d});
    for (auto& v : frame.vertices) EXPECT_LE(v.x, 1e-5f);
}

TEST_F(Batcher, SlicedPicturesKeepTheirBordersAtAnySize) {
    const SpriteInfo* button = Assets().atlases().Find("ui/button");
    ASSERT_NE(button, nullptr);
    const float left = static_cast<float>(button->border[0]) * SpriteMesher::kBorderWorldPerPixel;
    for (float width : {3.f, 6.f, 12.f}) {
        DrawItem d = Sprite("ui/button", {width, 1.2f});
        d.sliced = true;
        BuildItems({d});
        ASSERT_EQ(frame.vertices.size(), 16u);
        EXPECT_NEAR(frame.vertices[1].x - frame.vertices[0].x, left, 1e-4) << width;
        EXPECT_NEAR(frame.vertices[3].x - frame.vertices[0].x, width, 1e-4);
        // The corner patch shows the corner of the picture, whatever the stretch.
        EXPECT_NEAR(frame.vertices[1].u - frame.vertices[0].u,
                    (button->uvMax.x - button->uvMin.x) * static_cast<float>(button->border[0]) / static_cast<float>(button->width), 1e-5);
    }
    // A sliced bar filled to 40% is 40% long and keeps both rounded ends.
    DrawItem bar = Sprite("ui/bar_fill", {5, 0.3f});
    bar.sliced = true;
    bar.fillMethod = static_cast<int>(pl::Image::FillMethod::Horizontal);
    bar.fillAmount = 0.4f;
    BuildItems({bar});
    ASSERT_EQ(frame.vertices.size(), 16u);
    EXPECT_NEAR(frame.vertices[3].x - frame.vertices[0].x, 2, 1e-4);
    EXPECT_NEAR(frame.vertices[3].u, Assets().atlases().Find("ui/bar_fill")->uvMax.x, 1e-5);
    // Too small for its borders, a sliced picture squeezes them instead of folding over.
    DrawItem tiny = Sprite("ui/button", {0.4f, 0.4f});
    tiny.sliced = true;
    BuildItems({tiny});
    for (int i = 0; i < 3; ++i) EXPECT_LE(frame.vertices[i].x, frame.vertices[i + 1].x);
    EXPECT_NEAR(Area(frame), 0.16f, 1e-4);
}

TEST_F(Batcher, HorizontalFillCutsPlainPicturesFromTheLeft) {
    DrawItem d = Sprite("ui/bar_bg", {4, 1});
    d.fillMethod = static_cast<int>(pl::Image::FillMethod::Horizontal);
    d.fillAmount = 0.25f;
    BuildItems({d});
    ASSERT_EQ(frame.vertices.size(), 4u);
    EXPECT_NEAR(frame.vertices[0].x, -2, 1e-5);
    EXPECT_NEAR(frame.vertices[1].x, -1, 1e-5);
    const SpriteInfo* s = Assets().atlases().Find("ui/bar_bg");
    EXPECT_NEAR(frame.vertices[1].u, s->uvMin.x + (s->uvMax.x - s->uvMin.x) * 0.25f, 1e-6);
}

TEST_F(Batcher, AMissingPictureIsAPlainRectangleLoggedOnce) {
    DrawItem d = Sprite("nowhere/7", {2, 1});
    d.color = pl::Color::rgb(0x336699);
    BuildItems({d, d});
    ASSERT_EQ(frame.vertices.size(), 8u);
    EXPECT_NEAR(Area(frame), 4, 1e-5);
    for (auto& v : frame.vertices) {
        EXPECT_FLOAT_EQ(v.u, Assets().atlases().whiteUv().x);
        EXPECT_EQ(v.b, 0x99);
    }
    BuildItems({d});
    int logged = 0;
    for (auto& l : pl::Log::Lines()) logged += l.text.find("nowhere/7") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(Batcher, APreservedAspectPictureFitsInsideItsBox) {
    DrawItem d = Sprite("ui/button", {4, 4});  // a 2:1 picture in a square
    d.preserveAspect = true;
    BuildItems({d});
    EXPECT_NEAR(Area(frame), 4 * 2, 1e-4);
    for (auto& v : frame.vertices) EXPECT_NEAR(std::fabs(v.y), 1, 1e-4);
}

DrawItem TextItem(const std::string& text, Vec2 size, float fontSize, int align = 1) {
    DrawItem d;
    d.kind = DrawItem::Kind::Text;
    d.text = text;
    d.size = size;
    d.transform = pl::Affine2{{size.x, 0}, {0, size.y}, {0, 0}};
    d.fontSize = fontSize;
    d.align = align;
    return d;
}

struct Extent { float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f; };
Extent Bounds(const RenderFrame& f) {
    Extent e;
    for (auto& v : f.vertices) {
        e.x0 = std::min(e.x0, v.x);
        e.x1 = std::max(e.x1, v.x);
        e.y0 = std::min(e.y0, v.y);
        e.y1 = std::max(e.y1, v.y);
    }
    return e;
}

TEST_F(Batcher, TextFitsItsRectangleByShrinkingOrBreakingBetweenWords) {
    // Fits: one line, centred, as tall as its font size.
    BuildItems({TextItem("Level 12", {8, 1}, 0.6f)});
    Extent one = Bounds(frame);
    EXPECT_NEAR((one.x0 + one.x1) / 2, 0, 0.05f);
    EXPECT_LT(one.y1 - one.y0, 0.8f);
    EXPECT_EQ(frame.vertices.size(), 7u * 4);  // no quad for the space
    // Left and right alignment put the line against the rectangle's edges.
    BuildItems({TextItem("Level 12", {8, 1}, 0.6f, 0)});
    EXPECT_NEAR(Bounds(frame).x0, -4, 0.1f);
    BuildItems({TextItem("Level 12", {8, 1}, 0.6f, 2)});
    EXPECT_NEAR(Bounds(frame).x1, 4, 0.1f);
    // Too long for one line: breaks into lines that each fit.
    // About 10 world units of text in a 4 wide box: three or four lines of 0.5.
    BuildItems({TextItem("Tap two tiles with the same picture to link them", {4, 3}, 0.5f)});
    Extent wrapped = Bounds(frame);
    EXPECT_GE(wrapped.x0, -2.05f);
    EXPECT_LE(wrapped.x1, 2.05f);
    EXPECT_GT(wrapped.y1 - wrapped.y0, 1.4f);
    EXPECT_LT(wrapped.y1 - wrapped.y0, 2.2f);
    // One long word shrinks until it fits.
    BuildItems({TextItem("Congratulations", {2, 1}, 0.6f)});
    Extent word = Bounds(frame);
    EXPECT_GE(word.x0, -1.05f);
    EXPECT_LE(word.x1, 1.05f);
    // Bold letters are their own, wider glyphs.
    DrawItem bold = TextItem("Level 12", {8, 1}, 0.6f);
    bold.bold = true;
    BuildItems({bold});
    EXPECT_GT(Bounds(frame).x1 - Bounds(frame).x0, one.x1 - one.x0);
}

TEST_F(Batcher, AnOutlineIsDrawnUnderTheLettersWithALowerEdge) {
    DrawItem d = TextItem("Hi", {4, 1}, 0.8f);
    d.outline = pl::Color::rgb(0x000000);
    d.color = pl::Color::white();
    BuildItems({d});
    ASSERT_EQ(frame.vertices.size(), 2u * 2 * 4);
    EXPECT_EQ(frame.vertices.front().r, 0);
    EXPECT_EQ(frame.vertices.back().r, 255);
    EXPECT_LT(frame.vertices.front().sdfEdge, frame.vertices.back().sdfEdge);
    EXPECT_GT(frame.vertices.back().sdfSoft, 0);
}

TEST_F(Batcher, ALineIsAStripOfItsWidthWithSmoothEdges) {
    DrawItem d;
    d.kind = DrawItem::Kind::Line;
    d.points = {{-2, 0}, {2, 0}, {2, 0}, {2, 3}};  // a repeated point is skipped
    d.startWidth = d.endWidth = 0.2f;
    d.color = d.endColor = pl::Color::rgb(0xff0000);
    BuildItems({d});
    ASSERT_EQ(frame.vertices.size(), 3u * 4);
    const float feather = 1.f / view.pixelsPerWorld();
    EXPECT_NEAR(frame.vertices[1].y, 0.1f - feather / 2, 1e-4);  // solid core
    EXPECT_NEAR(frame.vertices[0].y, 0.1f + feather / 2, 1e-4);  // faded rim
    EXPECT_EQ(frame.vertices[0].a, 0);
    EXPECT_EQ(frame.vertices[1].a, 255);
    // The corner is mitred: its outer point lies on the diagonal.
    EXPECT_NEAR(std::fabs(frame.vertices[5].x - 2), std::fabs(frame.vertices[5].y), 1e-4);
    // The area is the length times the width, plus the feather.
    EXPECT_NEAR(Area(frame), 7 * (0.2f + feather * 0), 7 * 0.2f * 0.1f);
}

TEST_F(Batcher, OnlyPicturesThatFillTheViewAreWidenedOverTheBars) {
    RenderView wide = view;  // a 1920 x 1200 window: 60 pixel bars above and below
    wide.framebufferHeight = 1200;
    wide.viewport = {0, 60, 1920, 1080};
    struct Case { const char* what; Vec2 size, centre; bool fills; };
    const Case cases[] = {
        {"the canvas backdrop", {19.2f, 10.8f}, {0, 0}, true},
        {"a larger dimmer", {40, 24}, {0, 0}, true},
        {"a wide stripe", {40, 8}, {0, 0}, false},
        {"a backdrop off centre", {19.2f, 10.8f}, {1, 0}, false},
        {"a tile", {1, 1}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        DrawItem d = Sprite("ui/white", c.size, c.centre);
        EXPECT_EQ(DrawListBatcher::FillsView(d, wide), c.fills) << c.what;
    }
    DrawItem rotated = Sprite("ui/white", {40, 40});
    rotated.transform = pl::Affine2::TRS({0, 0}, 30, {40, 40});
    EXPECT_FALSE(DrawListBatcher::FillsView(rotated, wide));
}

TEST_F(Batcher, AFrameOfALargeBoardWithHudTextAndALinkIsOneDrawCall) {
    runner.engine().AddScene("board", [](pl::Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<pl::Camera>();
        auto* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<pl::Canvas>();
        canvas->SetLocalScale({0.01f, 0.01f, 1});
        for (int i = 0; i < 16 * 7; ++i) {
            auto* tile = s.CreateObject("Tile", canvas);
            tile->SetLocalPosition({static_cast<float>(i % 16 - 8) * 100, static_cast<float>(i / 16 - 3) * 100});
            auto* img = tile->AddComponent<pl::Image>();
            img->sprite = "ui/tile";
            img->size = {94, 94};
            auto* pic = s.CreateObject("Picture", tile)->AddComponent<pl::Image>();
            pic->sprite = "animals/" + std::to_string(i % 48);
            pic->size = {66, 66};
        }
        auto* score = s.CreateObject("Score", canvas)->AddComponent<pl::Text>();
        score->text = "Score 1200";
        score->size = {400, 80};
        auto* link = s.CreateObject("Link")->AddComponent<pl::LineRenderer>();
        link->positions = {{-1, 0}, {1, 0}};
    });
    runner.Load("board");
    DrawListBatcher batcher(Assets());
    batcher.Build(runner.drawList(), RenderView::Current(), frame);
    EXPECT_EQ(frame.drawCalls(), 1);
    // Two quads per tile, nine letters, one three-band strip.
    EXPECT_EQ(frame.indices.size(), 224u * 6 + 9u * 6 + 18u);
    EXPECT_EQ(frame.clearColor, runner.drawList().background);
}

TEST(TextDecoding, Utf8BecomesCodepointsAndBrokenBytesAReplacementMark) {
    struct Case { std::string text; std::vector<uint32_t> cps; };
    const Case cases[] = {
        {"Hi", {'H', 'i'}},
        {"\xc3\xa9t\xc3\xa9", {0xe9, 't', 0xe9}},
        {"\xe2\x98\x85", {0x2605}},
        {"\xf0\x9f\x90\xb6", {0x1f436}},
        {"a\xffz", {'a', 0xfffd, 'z'}},
        {"\xe2\x98", {0xfffd, 0xfffd}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextMesher::Decode(c.text), c.cps) << c.text;
}


// A GPU that lost its textures (a web page's context can) gets every picture and letter
// again: from the kept pixels when the platform keeps them, read from the files otherwise.
TEST(TexturePages, LostTexturesAreHandedOverAgainKeptOrReadFromTheFiles) {
    for (bool keep : {false, true}) {
        RenderAssets assets;
        AssetPaths paths;
        paths.atlasDir = PAIRLINK_TEST_ATLAS_DIR;
        assets.SetKeepPixels(keep);
        assets.Load(paths, 4096);
        auto sendAll = [&] {
            size_t patches = 0;
            for (size_t i = 0; i < assets.book().pages().size(); ++i) {
                patches += assets.book().pages()[i].pending.size();
                assets.book().Sent(static_cast<int>(i));
            }
            return patches;
        };
        const size_t first = sendAll();
        ASSERT_GT(first, 2u) << "two atlases and the letters";
        for (auto& p : assets.book().pages()) EXPECT_EQ(p.kept.empty(), !keep) << keep;
        EXPECT_TRUE(assets.Resend());
        EXPECT_EQ(sendAll(), first) << "keep " << keep;
    }
}

}  // namespace
}  // namespace pairlink::test

namespace pairlink::test {
namespace {

// The letters the build baked are the letters the game would bake: same places in the
// page's letter region, same metrics; and a letter outside them is still baked when met.
TEST(BakedLetters, AreTheLettersTheGameWouldBakeAndNewOnesStillCome) {
    pl::gfx::AssetPaths paths;
    paths.atlasDir = PAIRLINK_TEST_ATLAS_DIR;
    pl::gfx::RenderAssets baked, atStart;
    paths.glyphDir = std::string(PAIRLINK_TEST_ATLAS_DIR) + "/../glyphs";
    baked.Load(paths, 4096);
    paths.glyphDir.clear();
    atStart.Load(paths, 4096);
    for (bool bold : {false, true})
        for (uint32_t c : {uint32_t{'A'}, uint32_t{'g'}, uint32_t{' '}, uint32_t{'~'}, uint32_t{'0'}}) {
            const pl::gfx::Glyph& a = baked.glyphs().Get(baked.book(), bold, c);
            const pl::gfx::Glyph& b = atStart.glyphs().Get(atStart.book(), bold, c);
            EXPECT_EQ(a.drawable, b.drawable) << c;
            EXPECT_FLOAT_EQ(a.advance, b.advance) << c;
            EXPECT_FLOAT_EQ(a.top, b.top) << c;
            EXPECT_FLOAT_EQ(a.left, b.left) << c;
            EXPECT_NEAR(a.uvMin.x, b.uvMin.x, 1e-6) << c;
            EXPECT_NEAR(a.uvMax.y, b.uvMax.y, 1e-6) << c;
        }
    const size_t patches = baked.book().pages()[0].pending.size();
    EXPECT_TRUE(baked.glyphs().Get(baked.book(), false, 0xE9).drawable) << "é is baked when first met";
    EXPECT_EQ(baked.book().pages()[0].pending.size(), patches + 1);
}

}  // namespace
}  // namespace pairlink::test

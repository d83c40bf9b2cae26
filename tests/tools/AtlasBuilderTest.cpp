/*
 * Checks the atlases as they lie on disk, reading sprite rectangles from the JSON and looking up
 * the same places in the decoded PNG, so that a disagreement between the two shows. The suite's
 * set-up runs once, finds or generates the files and keeps both decoded atlases in static members,
 * which the fixture's tests then only read. Each of those tests first asserts that the output was
 * produced. The last test needs no files and calls the composer directly with a font path that
 * does not exist.
 */
#include "tools/atlas/AtlasBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace pl::atlas {
namespace {

namespace fs = std::filesystem;

// A decoded atlas: its JSON and its pixels as the game will load them.
struct LoadedAtlas {
    nlohmann::json doc;
    int width = 0, height = 0;
    // Four bytes a pixel, row by row without gaps. It stays empty when the PNG could not be
    // decoded.
    std::vector<unsigned char> rgba;

    // With a width of 100, pixel (3, 2) starts at byte (2 * 100 + 3) * 4 = 812. Nothing checks the
    // range, so callers must stay inside the image.
    const unsigned char* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Loads what the generator wrote. Under CTest the real pairlink-atlas has
// written into the folder named by PAIRLINK_ATLAS_UNDER_TEST (a fixture that
// runs once for all these tests); run on its own, the suite generates into a
// fresh temporary folder itself.
class AtlasOutput : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        if (const char* written = std::getenv("PAIRLINK_ATLAS_UNDER_TEST")) {
            dir = new fs::path(written);
            // Only the pictures' JSON is looked for here. If the interface atlas is absent, it is
            // simply not in the loaded map.
            ok = fs::exists(*dir / "pictures.json");
            // Set whether or not the file was found; SetUp shows it only when ok is false.
            error = "pairlink-atlas wrote nothing into " + dir->string();
            owned = false;
        } else {
            // The process number keeps runs going on at the same time out of each other's folders.
            // Removing the folder first clears what an earlier process with the same number may
            // have left.
            dir = new fs::path(fs::temp_directory_path() / ("pairlink-atlas-test-" + std::to_string(::getpid())));
            fs::remove_all(*dir);
            std::vector<NamedAtlas> atlases;
            // Nothing is written when composing fails, so the error text still tells of the first
            // step that went wrong.
            ok = ComposeAtlases(defaultEmojiFont, atlases, &error) && WriteAtlases(atlases, dir->string(), &error);
            owned = true;
        }
        message = new std::string(error);
        loaded = new std::map<std::string, LoadedAtlas>;
        for (const char* name : {"pictures", "ui"}) {
            LoadedAtlas a;
            std::ifstream in(*dir / (std::string(name) + ".json"));
            // A file that cannot be opened leaves its atlas out of the map, instead of handing an
            // empty stream to the parser, which would throw.
            if (!in) continue;
            a.doc = nlohmann::json::parse(in);
            int channels = 0;
            const std::string png = (*dir / a.doc.value("image", "")).string();
            // Asking for 4 channels gives RGBA whatever the PNG stores, which Pixel relies on;
            // channels receives the file's own number. A failed decode still keeps the JSON, so a
            // test can report the empty pixels.
            if (unsigned char* px = stbi_load(png.c_str(), &a.width, &a.height, &channels, 4)) {
                a.rgba.assign(px, px + static_cast<size_t>(a.width) * a.height * 4);
                stbi_image_free(px);
            }
            (*loaded)[name] = std::move(a);
        }
    }
    static void TearDownTestSuite() {
        // A folder named by the environment was not made here and is left in place for whoever
        // made it.
        if (owned) fs::remove_all(*dir);
        delete dir;
        delete message;
        delete loaded;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to read
    // atlases that were never produced.
    void SetUp() override { ASSERT_TRUE(ok) << *message; }

    // An atlas that was not loaded throws here, which fails the test that asked for it.
    static const LoadedAtlas& Atlas(const std::string& name) { return loaded->at(name); }

    static inline fs::path* dir = nullptr;
    static inline bool ok = false;
    static inline bool owned = false;
    static inline std::string* message = nullptr;
    static inline std::map<std::string, LoadedAtlas>* loaded = nullptr;
};

TEST_F(AtlasOutput, JsonDescribesThePngItNames) {
    for (const char* name : {"pictures", "ui"}) {
        SCOPED_TRACE(name);
        const LoadedAtlas& a = Atlas(name);
        EXPECT_EQ(a.doc["image"], std::string(name) + ".png");
        // Stops the test here, since the sizes below mean nothing without a decoded image.
        ASSERT_FALSE(a.rgba.empty()) << "PNG did not decode";
        EXPECT_EQ(a.doc["width"], a.width);
        EXPECT_EQ(a.doc["height"], a.height);
        EXPECT_LE(a.width, 2048);
        EXPECT_LE(a.height, 2048);
    }
}

TEST_F(AtlasOutput, EveryPictureSetHasAtLeastFortyDifferentNonEmptyPictures) {
    const LoadedAtlas& a = Atlas("pictures");
    const auto& sets = a.doc["sets"];
    // The number is exact, so a new set fails here until it is added to the list below.
    ASSERT_EQ(sets.size(), 3u);
    for (const char* set : {"animals", "food", "shapes"}) {
        SCOPED_TRACE(set);
        // A missing set reads as 0 and fails the next check instead of throwing.
        const int count = sets.value(set, 0);
        EXPECT_GE(count, 40);
        std::set<std::string> seen;
        for (int i = 0; i < count; ++i) {
            const std::string name = std::string(set) + "/" + std::to_string(i);
            // The check must be fatal: looking up an absent key in a const JSON object is
            // undefined.
            ASSERT_TRUE(a.doc["sprites"].contains(name)) << name;
            const auto& r = a.doc["sprites"][name];
            const int x0 = r["x"], y0 = r["y"], w = r["w"], h = r["h"];
            std::string pixels;
            int opaque = 0;
            for (int y = y0; y < y0 + h; ++y) {
                for (int x = x0; x < x0 + w; ++x) {
                    const unsigned char* p = a.Pixel(x, y);
                    pixels.append(reinterpret_cast<const char*>(p), 4);
                    // The comparison adds 0 or 1, so this counts the pixels that are more than
                    // half opaque.
                    opaque += p[3] > 128;
                }
            }
            // A picture covers a fair part of its square, and no two match.
            EXPECT_GT(opaque, w * h / 10) << name;
            // The raw RGBA bytes are the key, so a difference in a single pixel is enough to make
            // two pictures distinct.
            EXPECT_TRUE(seen.insert(std::move(pixels)).second) << name << " repeats another picture";
        }
    }
}

TEST_F(AtlasOutput, SpritesLieInsideTheImageAndNeverOverlap) {
    for (const char* name : {"pictures", "ui"}) {
        SCOPED_TRACE(name);
        const LoadedAtlas& a = Atlas(name);
        struct Box {
            int x0, y0, x1, y1;
        };
        std::vector<std::pair<std::string, Box>> boxes;
        for (const auto& [sprite, r] : a.doc["sprites"].items()) {
            const int x = r["x"], y = r["y"], w = r["w"], h = r["h"];
            EXPECT_GT(w, 0) << sprite;
            EXPECT_GT(h, 0) << sprite;
            // The extruded edge needs two pixels of room on every side.
            EXPECT_GE(x, 2) << sprite;
            EXPECT_GE(y, 2) << sprite;
            EXPECT_LE(x + w + 2, a.width) << sprite;
            EXPECT_LE(y + h + 2, a.height) << sprite;
            // The box includes the padding and its right and bottom ends are exclusive. A sprite
            // 64 wide at x = 2 gives 0 to 68, so the next one in the row can start at x = 70 at
            // the earliest, where its own box begins at 68.
            boxes.push_back({sprite, {x - 2, y - 2, x + w + 2, y + h + 2}});
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Starting after i compares each pair once and never a box with itself.
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& p = boxes[i].second;
                const Box& q = boxes[j].second;
                // Because the ends are exclusive, boxes that merely touch are apart, hence <= and
                // not <. One separating axis is enough.
                const bool apart = p.x1 <= q.x0 || q.x1 <= p.x0 || p.y1 <= q.y0 || q.y1 <= p.y0;
                EXPECT_TRUE(apart) << boxes[i].first << " overlaps " << boxes[j].first;
            }
        }
    }
}

// Two pixels look the same on screen when both are fully transparent, or
// when they match exactly.
bool LookAlike(const unsigned char* p, const unsigned char* q) {
    // The colour under zero alpha is never seen, so it may differ freely.
    return (p[3] == 0 && q[3] == 0) || std::memcmp(p, q, 4) == 0;
}

// Bilinear filtering at a sprite's edge reads beyond it; the padding must
// repeat the edge, not show a neighbour or the empty background.
TEST_F(AtlasOutput, SpriteEdgesAreExtrudedIntoThePadding) {
    const LoadedAtlas& a = Atlas("ui");
    for (const char* sprite : {"ui/white", "ui/tile", "ui/bg", "ui/button"}) {
        SCOPED_TRACE(sprite);
        const auto& r = a.doc["sprites"][sprite];
        // These are the last pixels inside the sprite, not the ends past it: x = 10 with w = 4
        // gives x1 = 13.
        const int x0 = r["x"], y0 = r["y"], x1 = x0 + r["w"].get<int>() - 1, y1 = y0 + r["h"].get<int>() - 1;
        int mismatches = 0;
        // Both padding rings are compared with the edge pixel in the same row or column. The
        // corners of the padding are not looked at.
        for (int k = 1; k <= 2; ++k) {
            for (int y = y0; y <= y1; ++y) {
                mismatches += !LookAlike(a.Pixel(x0 - k, y), a.Pixel(x0, y));
                mismatches += !LookAlike(a.Pixel(x1 + k, y), a.Pixel(x1, y));
            }
            for (int x = x0; x <= x1; ++x) {
                mismatches += !LookAlike(a.Pixel(x, y0 - k), a.Pixel(x, y0));
                mismatches += !LookAlike(a.Pixel(x, y1 + k), a.Pixel(x, y1));
            }
        }
        // One total for the sprite gives a single failure instead of one for each wrong pixel.
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(AtlasOutput, InterfaceArtIsCompleteAndNineSlicesFit) {
    const LoadedAtlas& a = Atlas("ui");
    const auto& sprites = a.doc["sprites"];
    const char* required[] = {
        "ui/tile",       "ui/tile_picked", "ui/tile_hint",   "ui/lock",         "ui/explosion",  "ui/empty",
        "ui/button",     "ui/button_pressed", "ui/button_off", "ui/panel",    "ui/star_on",      "ui/star_off",   "ui/icon_hint",
        "ui/icon_swap",  "ui/icon_pause",  "ui/icon_play",   "ui/icon_home",    "ui/icon_restart", "ui/icon_next",
        "ui/icon_music", "ui/icon_sound",  "ui/icon_close",  "ui/ring",         "ui/bar_bg",     "ui/bar_fill",
        "ui/particle",   "ui/white",       "ui/bg",          "ui/cursor",       "ui/lock_level", "ui/map_node",
    };
    // Not fatal, so one run names every missing sprite.
    for (const char* name : required) EXPECT_TRUE(sprites.contains(name)) << name;
    for (const char* name : {"ui/tile", "ui/tile_picked", "ui/tile_hint", "ui/button", "ui/button_pressed", "ui/button_off",
                             "ui/panel", "ui/bar_bg", "ui/bar_fill"}) {
        SCOPED_TRACE(name);
        const auto& s = sprites[name];
        // Fatal, as the lookups below need the border to exist and to have four entries.
        ASSERT_TRUE(s.contains("border"));
        const auto& b = s["border"];  // left, bottom, right, top
        ASSERT_EQ(b.size(), 4u);
        // Strictly less leaves at least one pixel between the borders to stretch: borders of 10
        // and 10 need a width of 21 or more.
        EXPECT_LT(b[0].get<int>() + b[2].get<int>(), s["w"].get<int>());
        EXPECT_LT(b[1].get<int>() + b[3].get<int>(), s["h"].get<int>());
    }
    // Tile variants swap on one rectangle, so they share one size and border.
    EXPECT_EQ(sprites["ui/tile"]["w"], sprites["ui/tile_picked"]["w"]);
    EXPECT_EQ(sprites["ui/tile"]["h"], sprites["ui/tile_hint"]["h"]);
    EXPECT_EQ(sprites["ui/tile"]["border"], sprites["ui/tile_picked"]["border"]);
    EXPECT_EQ(sprites["ui/button"]["border"], sprites["ui/button_pressed"]["border"]);
    // The star is not a nine-slice, so a border on it would mean borders are given to sprites that
    // should have none.
    EXPECT_FALSE(sprites["ui/star_on"].contains("border"));
}

TEST(AtlasBuilder, MissingFontIsReportedNotCrashed) {
    std::vector<NamedAtlas> atlases;
    std::string error;
    EXPECT_FALSE(ComposeAtlases("/nonexistent/emoji.ttf", atlases, &error));
    // The message must name the path that was tried, so that a wrong font setting can be found
    // from it.
    EXPECT_NE(error.find("/nonexistent/emoji.ttf"), std::string::npos) << error;
}

}  // namespace
}  // namespace pl::atlas

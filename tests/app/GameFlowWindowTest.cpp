// The game as a player meets it, in a real window: home, the Classic menu, ClassicEasy, the
// start panel, one link on the board and the pause panel, each step seen in a screenshot.
#include <optional>
#include <string>
#include <utility>

#include "WindowFixture.h"
#include "app/GameSetup.h"
#include "board/BoardGeometry.h"
#include "board/GridPairSearch.h"
#include "board/HandleGameplay.h"
#include "platform/backend/shared/Script.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Widget.h"

namespace pairlink::test {
namespace {

struct GameFlow : WindowTest {
    std::string Path(const std::string& name) { return ScreenshotDir() + "/flow_" + name + ".png"; }

    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    pl::GameObject* Active(const char* name) { return runner->engine().activeScene()->FindObject(name); }
};


TEST_F(GameFlow, HomeToClassicEasyToOneLinkToPause) {
    pl::PlayerPrefs::Install(nullptr);  // never the player's own progress
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    RegisterGameScenes(runner->engine());
    if (runner->engine().SceneIndex("Home") != 0 || runner->engine().SceneIndex("play") < 0)
        GTEST_SKIP() << "the game's build list has no Home and play scenes yet";
    InstallCellLocator();
    pl::Random::Seed(11);
    runner->engine().LoadScene(0);

    // Home, then the Classic menu, then ClassicEasy: the play scene loads.
    Play("at 0.5 screenshot " + Path("home") + "\nat 0.6 tap ClassicButton\nat 1.2 screenshot " + Path("classic") +
         "\nat 1.3 tap ClassicEasyButton\nat 1.4 quit\n");
    ASSERT_TRUE(StepUntil([&] { return Active("PlayButton") != nullptr; })) << "the start panel never opened";
    Play("at 0.4 screenshot " + Path("start") + "\nat 0.5 tap PlayButton\nat 1.6 screenshot " + Path("board") +
         "\nat 1.7 quit\n");

    HandleGameplay* board = HandleGameplay::Instance.get();
    ASSERT_NE(board, nullptr);
    BoardGeometry geometry(*board);
    const size_t tilesBefore = board->kuvoItems.size();
    ASSERT_GT(tilesBefore, 0u);
    // A pair that links, found on the board as it is dealt.
    const std::vector<int> ids = geometry.Snapshot(*board);
    GridPairSearch search(geometry.rows(), geometry.columns(), ids);
    std::optional<std::pair<int, int>> pair;
    for (int a = 0; a < static_cast<int>(ids.size()) && !pair; ++a)
        for (int b = a + 1; b < static_cast<int>(ids.size()) && !pair; ++b)
            if (ids[static_cast<size_t>(a)] >= 0 && search.Linkable(a, b)) pair = {{a, b}};
    ASSERT_TRUE(pair) << "the deal has no linkable pair";
    const Cell first{pair->first / geometry.columns(), pair->first % geometry.columns()};
    const Cell second{pair->second / geometry.columns(), pair->second % geometry.columns()};
    // The cell farthest from both, which the link must leave alone.
    Cell far = first;
    float farthest = -1;
    for (int r = 0; r < geometry.rows(); ++r)
        for (int c = 0; c < geometry.columns(); ++c) {
            float d = std::min(pl::Vec2::Distance(geometry.World({r, c}), geometry.World(first)),
                               pl::Vec2::Distance(geometry.World({r, c}), geometry.World(second)));
            if (d > farthest && geometry.TileAt(*board, {r, c})) {
                farthest = d;
                far = {r, c};
            }
        }

    ScreenshotImage boardShot = ScreenshotImage::Load(Path("board"));
    ASSERT_FALSE(boardShot.empty());
    EXPECT_GT(boardShot.Spread(), 15) << "the board frame is blank";
    // Every tile of the scene is on screen in its cell, and nothing is drawn in empty cells.
    int drawn = 0;
    for (int r = 0; r < geometry.rows(); ++r)
        for (int c = 0; c < geometry.columns(); ++c) {
            const bool tile = geometry.TileAt(*board, {r, c}) != nullptr;
            const bool looks = LooksLikeTileFace(boardShot.AtWorld(geometry.World({r, c}) + pl::Vec2{0, geometry.pitch() * 0.36f}));
            drawn += looks;
            EXPECT_EQ(looks, tile) << "row " << r << " column " << c;
        }
    EXPECT_EQ(static_cast<size_t>(drawn), tilesBefore);

    Play("at 0.1 tapcell " + std::to_string(first.row) + " " + std::to_string(first.col) + "\nat 0.4 tapcell " +
         std::to_string(second.row) + " " + std::to_string(second.col) + "\nat 0.45 screenshot " + Path("link") +
         "\nat 2.0 screenshot " + Path("linked") +
         "\nat 2.1 key Escape\nat 3.0 screenshot " + Path("paused") + "\nat 3.1 quit\n");
    EXPECT_EQ(board->kuvoItems.size(), tilesBefore - 2);
    ScreenshotImage linked = ScreenshotImage::Load(Path("linked"));
    auto cellBox = [&](Cell cell) {
        const pl::Vec2 c = geometry.World(cell), h{geometry.pitch() * 0.45f, geometry.pitch() * 0.45f};
        return std::pair{c - h, c + h};
    };
    for (Cell cell : {first, second}) {
        auto [lo, hi] = cellBox(cell);
        EXPECT_GT(boardShot.Difference(linked, lo, hi), 20) << "the linked tile at " << cell.row << " " << cell.col << " is still drawn";
        EXPECT_FALSE(LooksLikeTileFace(linked.AtWorld(geometry.World(cell) + pl::Vec2{0, geometry.pitch() * 0.36f})));
    }
    {
        auto [lo, hi] = cellBox(far);
        EXPECT_LT(boardShot.Difference(linked, lo, hi), 6) << "a tile far from the link changed";
    }

    // Escape opened the pause panel over the dimmed board.
    ASSERT_NE(Active("GUI_Pause"), nullptr);
    ScreenshotImage paused = ScreenshotImage::Load(Path("paused"));
    EXPECT_GT(paused.Spread(), 10);
    auto [flo, fhi] = cellBox(far);
    EXPECT_LT(paused.MeanBrightness(flo, fhi), linked.MeanBrightness(flo, fhi) - 20) << "the board is not dimmed";
    auto* resume = Active("ResumeButton")->GetComponent<pl::Widget>();
    auto orange = paused.AtWorld(resume->WorldCenter() + pl::Vec2{resume->WorldMax().x - resume->WorldCenter().x, 0} * 0.85f);
    EXPECT_GT(orange.r, 200);
    EXPECT_LT(orange.b, 130);
    EXPECT_GT(orange.r - orange.b, 100);
}

// Every scene of the build list, shown for a second: something is drawn, and every picture
// it names is in the atlases.
TEST_F(GameFlow, EverySceneOfTheBuildListIsDrawnWithItsPictures) {
    pl::PlayerPrefs::Install(nullptr);
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    RegisterGameScenes(runner->engine());
    const int count = runner->engine().sceneCountInBuildSettings();
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        const std::string name = runner->engine().SceneName(i);
        SCOPED_TRACE(name);
        pl::Log::Clear();
        runner->engine().LoadScene(i);
        Step(30);
        if (runner->engine().activeScene()->buildIndex() != i) continue;  // it moved on by itself
        const std::string path = Path("scene_" + name);
        ASSERT_TRUE(runner->SaveScreenshot(path));
        EXPECT_GT(ScreenshotImage::Load(path).Spread(), 5) << "nothing is drawn";
        for (auto& line : pl::Log::Lines()) EXPECT_EQ(line.text.find("not in the texture atlases"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace pairlink::test

// The game held upright, in a real window of a phone's shape: the home screen, a Large
// board shown turned with a link on it, the pause panel, a turn of the phone in the middle
// of the level and back, and the success panel. Each step leaves a screenshot to look at.
#include <optional>
#include <string>
#include <utility>

#include "WindowFixture.h"
#include "app/GameSetup.h"
#include "board/BoardGeometry.h"
#include "board/GridPairSearch.h"
#include "board/HandleGameplay.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/backend/shared/Script.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Widget.h"
#include "scenes/PlaySceneDrawing.h"

namespace pairlink::test {
namespace {

struct PhoneSize {
    const char* name;
    int w, h;
};

class UprightWindow : public WindowTest, public ::testing::WithParamInterface<PhoneSize> {
protected:
    std::string Path(const std::string& name) {
        return ScreenshotDir() + "/upright_" + GetParam().name + "_" + name + ".png";
    }
    // Steps the game without drawing (a phone-sized frame is slow to draw in software)
    // until done holds.
    bool FastForward(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runner->engine().Tick(1.f / 30);
            pl::Input::BeginFrame();
        }
        return done();
    }
    pl::GameObject* Active(const char* name) { return runner->engine().activeScene()->FindObject(name); }

    // From the home screen into the first Large level of Classic Hard, playing.
    void OpenLargeLevel() {
        pl::PlayerPrefs::Install(nullptr);  // never the player's own progress
        OpenWindow(GetParam().w, GetParam().h);
        ASSERT_FALSE(HasFatalFailure());
        RegisterGameScenes(runner->engine());
        InstallCellLocator();
        pl::Random::Seed(11);
        GlobalValue::Reach("Classic Hard", 7);
        runner->engine().LoadScene(0);
        Play("at 0.1 screenshot " + Path("home") + "\nat 0.15 tap ClassicButton\nat 0.3 tap ClassicHardButton\nat 0.35 quit\n");
        ASSERT_TRUE(FastForward([&] { return Active("PlayButton") != nullptr; })) << "the start panel never opened";
        Play("at 0.1 tap PlayButton\nat 0.2 quit\n");
        ASSERT_TRUE(HandleGameplay::Instance);
    }

    // A pair that links on the board as it is now.
    std::optional<std::pair<Cell, Cell>> LinkablePair() {
        const HandleGameplay& board = *HandleGameplay::Instance;
        BoardGeometry geometry(board);
        const std::vector<int> ids = geometry.Snapshot(board);
        GridPairSearch search(geometry.rows(), geometry.columns(), ids);
        const int n = static_cast<int>(ids.size()), cols = geometry.columns();
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (ids[static_cast<size_t>(a)] >= 0 && search.Linkable(a, b))
                    return std::pair{Cell{a / cols, a % cols}, Cell{b / cols, b % cols}};
        return std::nullopt;
    }
    static std::string TapCells(Cell a, Cell b, double at) {
        return "at " + std::to_string(at) + " tapcell " + std::to_string(a.row) + " " + std::to_string(a.col) + "\nat " +
               std::to_string(at + 0.15) + " tapcell " + std::to_string(b.row) + " " + std::to_string(b.col) + "\n";
    }
    // Whether the tile face of a cell shows where the turned view puts it.
    bool FaceShown(const ScreenshotImage& shot, Cell cell) {
        BoardGeometry geometry(*HandleGameplay::Instance);
        const pl::WorldView view = pl::Camera::CurrentWorldView();
        const pl::Vec2 seen = view.Show(geometry.World(cell)) + pl::Vec2{0, geometry.pitch() * 0.36f * view.zoom};
        return LooksLikeTileFace(shot.AtWorld(seen));
    }
};

// The light backdrop reaches every corner of the window: no band of the clear colour.
bool CoveredToTheCorners(const ScreenshotImage& shot) {
    const int x1 = shot.width - 3, y1 = shot.height - 3;
    for (auto [x, y] : {std::pair{2, 2}, std::pair{x1, 2}, std::pair{2, y1}, std::pair{x1, y1}})
        if (Brightness(shot.At(x, y)) < 150) return false;
    return true;
}

TEST_P(UprightWindow, ALargeBoardStandsTurnedWithItsLinkPausePanelSuccessPanelAndATurnMidLevel) {
    OpenLargeLevel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(ScreenshotImage::Load(Path("home")).Spread(), 15) << "the home screen is blank";
    HandleGameplay* board = HandleGameplay::Instance.get();
    BoardGeometry geometry(*board);
    ASSERT_EQ(geometry.columns(), 16);
    EXPECT_TRUE(pl::Camera::CurrentWorldView().turned);
    const size_t tiles = board->kuvoItems.size();

    auto pair = LinkablePair();
    ASSERT_TRUE(pair) << "the deal has no linkable pair";
    Play(TapCells(pair->first, pair->second, 0.05) + "at 0.25 screenshot " + Path("link") + "\nat 0.3 quit\n");
    EXPECT_EQ(board->kuvoItems.size(), tiles - 2);
    // Every tile still on the board shows in its turned place.
    const ScreenshotImage link = ScreenshotImage::Load(Path("link"));
    int shown = 0;
    for (int r = 0; r < geometry.rows(); ++r)
        for (int c = 0; c < geometry.columns(); ++c)
            if (geometry.TileAt(*board, {r, c})) shown += FaceShown(link, {r, c});
    EXPECT_EQ(static_cast<size_t>(shown), tiles - 2);

    Play("at 0.05 key Escape\nat 0.3 screenshot " + Path("pause") + "\nat 0.35 key Escape\nat 0.4 quit\n");
    EXPECT_EQ(GameManager::Instance->State, GameManager::GameState::Playing);

    // The window turns on its side in the middle of the level, as a phone does, and back.
    const std::vector<int> pictures = BoardGeometry(*board).Snapshot(*board);
    const int score = GameManager::Instance->Score;
    ASSERT_GT(score, 0);
    Play("at 0.1 size " + std::to_string(GetParam().h) + " " + std::to_string(GetParam().w) + "\nat 0.2 screenshot " +
         Path("turned") + "\nat 0.25 quit\n");
    EXPECT_EQ(pl::Screen::width(), GetParam().h);
    EXPECT_FALSE(pl::Camera::CurrentWorldView().turned);
    EXPECT_EQ(BoardGeometry(*board).Snapshot(*board), pictures);
    EXPECT_EQ(GameManager::Instance->Score, score);
    Play("at 0.1 size " + std::to_string(GetParam().w) + " " + std::to_string(GetParam().h) + "\nat 0.1 quit\n");
    EXPECT_TRUE(pl::Camera::CurrentWorldView().turned);

    // The last pair of the board: its link opens the success panel.
    BoardDrawing last;
    last.rows.assign(7, std::string(16, '.'));
    last.rows[0][0] = last.rows[0][1] = 'A';
    ApplyDrawing(*board, last);
    Play(TapCells({0, 0}, {0, 1}, 0.05) + "at 0.25 quit\n");
    ASSERT_TRUE(FastForward([&] { return Active("GUI_Success") != nullptr; })) << "no success panel";
    Play("at 0.5 screenshot " + Path("success") + "\nat 0.55 quit\n");
    EXPECT_GT(GameManager::Instance->Score, score);
    const ScreenshotImage success = ScreenshotImage::Load(Path("success"));
    const pl::Vec2 card = Active("GUI_Success")->Find("Card")->GetComponent<pl::Widget>()->SeenCenter();
    EXPECT_GT(Brightness(success.AtWorld(card)), 200) << "the card is not in the middle of the screen";
}

// The level map and a loading screen, held upright: the title, the home button and the
// map's first levels show on screen.
TEST_P(UprightWindow, TheLevelMapAndALoadingScreenStandUpright) {
    pl::PlayerPrefs::Install(nullptr);
    OpenWindow(GetParam().w, GetParam().h);
    ASSERT_FALSE(HasFatalFailure());
    RegisterGameScenes(runner->engine());
    runner->engine().LoadScene("SelectLevel");
    Step(3);
    const ScreenshotImage map = Shot(std::string(GetParam().name) + "_map");
    for (const char* name : {"Title", "HomeButton", "Level1"}) {
        pl::GameObject* o = Active(name);
        ASSERT_TRUE(o) << name;
        const pl::Vec2 at = pl::Camera::WorldToScreen(pl::Camera::Seen(o, o->position().xy()));
        EXPECT_TRUE(at.x > 0 && at.x < GetParam().w && at.y > 0 && at.y < GetParam().h) << name << " is off the screen";
    }
    EXPECT_TRUE(CoveredToTheCorners(map));
    runner->engine().LoadScene("LoadScene");
    Step(3);
    EXPECT_TRUE(CoveredToTheCorners(Shot(std::string(GetParam().name) + "_loading")));
}

INSTANTIATE_TEST_SUITE_P(Phones, UprightWindow,
                         ::testing::Values(PhoneSize{"1080x2340", 1080, 2340}, PhoneSize{"1080x1920", 1080, 1920}),
                         [](const ::testing::TestParamInfo<PhoneSize>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pairlink::test

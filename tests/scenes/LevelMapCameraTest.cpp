// The level map's camera: where it starts, how a drag moves it, and the limits that keep
// the view on the map.
#include "LevelMapFixture.h"

#include "platform/core/Time.h"
#include "storage/ValueStoreX.h"

namespace pairlink::testing {
namespace {

using LevelMapCameraTest = LevelMapFixture;

constexpr pl::Vec3 kSceneStart{-5.4f, -4.6f, -10};  // where the map's scene puts its camera

void ExpectAt(pl::Vec3 actual, pl::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct Limits {
    float horz, minX, maxX, minY, maxY;
};

void ExpectLimits(const CameraControls& c, Limits l) {
    EXPECT_NEAR(c.horzExtent, l.horz, 0.005f);
    EXPECT_NEAR(c.minX, l.minX, 0.005f);
    EXPECT_NEAR(c.maxX, l.maxX, 0.005f);
    EXPECT_NEAR(c.minY, l.minY, 0.005f);
    EXPECT_NEAR(c.maxY, l.maxY, 0.005f);
}

// A bare camera with the component's defaults on a map configured as the default rectangle.
void BareCamera(pl::Scene& s, float halfHeight, pl::Vec2 lo, pl::Vec2 hi) {
    auto* obj = s.CreateObject("Main Camera");
    obj->AddComponent<pl::Camera>()->orthographicSize = halfHeight;
    auto* c = obj->AddComponent<CameraControls>();
    c->sizeX = lo;
    c->sizeY = hi;
    c->bounds.SetMinMax(lo, hi);
}

TEST_F(LevelMapCameraTest, LimitsKeepTheViewOnTheMap) {
    runner.engine().AddScene("bare", [](pl::Scene& s) { BareCamera(s, 5, {-15, -10}, {15, 10}); });
    runner.engine().AddScene("small", [](pl::Scene& s) { BareCamera(s, 5, {-6, -3}, {6, 3}); });
    struct Case {
        const char* name;
        const char* scene;
        int width, height;
        Limits limits;
    };
    const Case cases[] = {
        {"defaults, half-height 5, 16:9", "bare", 1920, 1080, {8.889f, -6.111f, 6.111f, -5, 5}},
        {"a 4:3 window shows the same letterboxed view", "bare", 1024, 768, {8.889f, -6.111f, 6.111f, -5, 5}},
        {"the game's map and camera", "SelectLevel", 1280, 720, {9.6f, -5.4f, 5.4f, -4.6f, 4.6f}},
        {"a map smaller than the view", "small", 1920, 1080, {8.889f, 2.889f, -2.889f, 2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner.SetScreenSize(c.width, c.height);
        runner.Load(c.scene);
        ExpectLimits(*Cam(), c.limits);
        // However far the finger drags, the camera stops at the limits (or, where the map is
        // smaller than the view, stays on its centre).
        for (pl::Vec2 drag : {pl::Vec2{-3000, -3000}, pl::Vec2{3000, 3000}}) {
            const pl::Vec2 from = pl::Camera::WorldToScreen(CameraAt().xy());
            pl::Input::SetPointer(from, true);
            runner.Step();
            pl::Input::SetPointer(from + drag, true);
            runner.Step();
            pl::Input::SetPointer(from + drag, false);
            runner.Step();
            const CameraControls& l = *Cam();
            const bool fits = l.minX > l.maxX;
            const float x = fits ? 0 : drag.x < 0 ? l.maxX : l.minX, y = fits ? 0 : drag.y < 0 ? l.maxY : l.minY;
            ExpectAt(CameraAt(), {x, y, CameraAt().z});
        }
    }
}

TEST_F(LevelMapCameraTest, TheMapFollowsTheFingerAlongTheChosenAxes) {
    struct Case {
        const char* name;
        DragAxes axes;
        bool touch;  // a touch screen's finger instead of the mouse
        pl::Vec3 moved;
    };
    // 0.3 × 1/30 s per pixel: 100 pixels move the camera one world unit, against the finger.
    const Case cases[] = {
        {"both axes with the mouse", DragAxes::XY, false, {1, 0.5f, 0}},
        {"both axes with a finger", DragAxes::XY, true, {1, 0.5f, 0}},
        {"across only", DragAxes::X, false, {1, 0, 0}},
        {"up and down only", DragAxes::y, true, {0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMap();
        Cam()->dragAxes = c.axes;
        const pl::Vec3 start = CameraAt();
        const pl::Vec2 from{960, 540}, to = from + pl::Vec2{-100, -50};
        if (c.touch) {
            pl::Input::SetTouches({{0, from, {}, pl::TouchPhase::Began}});
            runner.Step();
            pl::Input::SetTouches({{0, to, to - from, pl::TouchPhase::Moved}});
            runner.Step();
            runner.Step();  // a finger at rest moves nothing
            pl::Input::SetTouches({{0, to, {}, pl::TouchPhase::Ended}});
            runner.Step();
        } else {
            pl::Input::SetPointer(from, true);
            runner.Step();
            pl::Input::SetPointer(to, true);
            runner.Step();
            runner.Step();
            pl::Input::SetPointer(to, false);
            runner.Step();
        }
        ExpectAt(CameraAt(), start + c.moved);
        // A mouse that moves without a button held drags nothing.
        pl::Input::SetPointer(from, false);
        runner.Step();
        ExpectAt(CameraAt(), start + c.moved);
    }
}

TEST_F(LevelMapCameraTest, TheCameraStartsWhereThePlayerLeftItOrOnTheNewestLevel) {
    struct Case {
        const char* name;
        const char* scene;
        std::initializer_list<Result> results;
        bool saved;
        pl::Vec3 savedAt;
        int expectLevel;      // the camera centres on this level's button (clamped); 0: see `at`
        pl::Vec3 at;
    };
    const Case cases[] = {
        {"nothing saved: where the scene put it", "SelectLevel", {}, false, {}, 0, kSceneStart},
        {"the saved place, at the camera's own depth", "SelectLevel", {{1, 1, 3}}, true, {2, 1, 7}, 0, {2, 1, -10}},
        {"a saved place off the limits is brought back", "SelectLevel", {}, true, {40, -30, 0}, 0, {5.4f, -4.6f, -10}},
        {"a saved zero moves nothing", "SelectLevel", {}, true, {0, 0, 0}, 0, kSceneStart},
        {"newest level: the one after the last finished", "MapWithNextLevel", {{1, 1, 3}, {2, 1, 2}, {6, 1, 1}},
         true, {2, 1, 0}, 7, {}},
        {"newest level: finishing the last level moves nothing", "MapWithNextLevel", {{12, 1, 3}}, true, {2, 1, 0}, 0,
         kSceneStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pl::PlayerPrefs::DeleteAll();
        Store(c.results);
        if (c.saved) ValueStoreX::SetVector3(LevelSelectionLogic::kCameraKey, c.savedAt);
        runner.Load(c.scene);
        pl::Vec3 expected = c.at;
        if (c.expectLevel) {
            const pl::Vec2 node = Node(c.expectLevel);
            expected = {pl::Clamp(node.x, Cam()->minX, Cam()->maxX), pl::Clamp(node.y, Cam()->minY, Cam()->maxY), -10};
        }
        ExpectAt(CameraAt(), expected);
    }
}

}  // namespace
}  // namespace pairlink::testing

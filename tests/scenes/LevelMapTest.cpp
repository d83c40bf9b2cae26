// The level map a player sees: which levels are open, their stars, and what a tap opens.
#include "LevelMapFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "storage/ValueStoreX.h"

namespace pairlink::testing {
namespace {

using LevelMapTest = LevelMapFixture;

struct MapCase {
    const char* name;
    std::initializer_list<Result> results;
    const char* map;
};

TEST_F(LevelMapTest, StoredResultsDecideWhatIsOpenAndTheStars) {
    const MapCase cases[] = {
        {"nothing stored: only the designer's first level", {}, "o###########"},
        {"two stars on the first level open the second", {{1, 1, 2}}, "2o##########"},
        {"a run of results", {{1, 1, 3}, {2, 1, 1}, {3, 1, 2}}, "312o########"},
        {"a stored count of 0 or 4 keeps the designed picture", {{1, 1, 0}, {2, 1, 4}}, "ooo#########"},
        {"only a stored 1 is finished", {{1, 0, 3}, {2, 2, 3}}, "o###########"},
        {"a finished level behind a locked one stays locked but opens the next", {{2, 1, 3}}, "o#o#########"},
        {"every level finished", {{1, 1, 3}, {2, 1, 3}, {3, 1, 3}, {4, 1, 3}, {5, 1, 3}, {6, 1, 3},
                                  {7, 1, 3}, {8, 1, 3}, {9, 1, 3}, {10, 1, 3}, {11, 1, 3}, {12, 1, 1}},
         "333333333331"},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        pl::PlayerPrefs::DeleteAll();
        Store(c.results);
        OpenMap();
        EXPECT_EQ(MapText(), c.map);
    }
}

TEST_F(LevelMapTest, AFinishedLevelWithTwoStarsShowsItsPicturesAndOpensTheNext) {
    Store({{1, 1, 2}});
    OpenMap();
    const LevelList& first = Entry(1);
    EXPECT_TRUE(first.isFinished);
    EXPECT_EQ(first.starsCount, 2);
    EXPECT_EQ(first.Stats->sprite, first.levelSettings.TwoStars);
    EXPECT_EQ(first.LevelObject->sprite, first.levelSettings.LevelUnlocked);
    EXPECT_TRUE(Entry(2).unlocked);
    EXPECT_TRUE(Entry(2).Stats->gameObject()->activeSelf());
    EXPECT_EQ(Entry(3).LevelObject->sprite, Entry(3).levelSettings.LevelLocked);
    EXPECT_FALSE(Entry(3).Stats->gameObject()->activeSelf());
    // What is drawn: the open buttons, the padlocks, and stars only over the open levels.
    EXPECT_EQ(runner.drawList().ByObject("Level2").at(0)->sprite, "ui/map_node");
    EXPECT_EQ(runner.drawList().ByObject("Level3").at(0)->sprite, "ui/lock_level");
    EXPECT_TRUE(runner.drawList().ByObject("Level3Stars1").empty());
    EXPECT_EQ(runner.drawList().ByObject("Level2Stars1").at(0)->sprite, "ui/star_off");
}

TEST_F(LevelMapTest, SaveDataOnlyRaisesTheStarCount) {
    struct Case {
        int stored;  // -1: nothing stored
        int saved;
        int expected;
    };
    for (const Case c : {Case{3, 2, 3}, Case{1, 2, 2}, Case{-1, 2, 2}, Case{2, 2, 2}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << ", saved " << c.saved);
        pl::PlayerPrefs::DeleteAll();
        if (c.stored >= 0) pl::PlayerPrefs::SetInt("startsCount4", c.stored);
        Data::SaveData(4, true, c.saved);
        EXPECT_EQ(pl::PlayerPrefs::GetInt("startsCount4", -1), c.expected);
        EXPECT_EQ(pl::PlayerPrefs::GetInt("isFinished4", -1), 1);
    }
    // The flag is written either way, so a lost replay can mark a level unfinished again.
    Data::SaveData(4, true, 2);
    Data::SaveData(4, false, 0);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("isFinished4", -1), 0);
    EXPECT_EQ(pl::PlayerPrefs::GetInt("startsCount4"), 2);

    // On the map: a replay with one star leaves the three that were earned.
    pl::PlayerPrefs::DeleteAll();
    Data::SaveData(1, true, 3);
    Data::SaveData(1, true, 1);
    OpenMap();
    EXPECT_EQ(MapText(), "3o##########");
}

TEST_F(LevelMapTest, AShortTapOnAnOpenLevelLoadsItAndKeepsTheCameraPlace) {
    Store({{1, 1, 3}, {2, 1, 2}});
    OpenMap();
    const pl::Vec3 camera = CameraAt();
    PressWorld(Node(3), 1);
    EXPECT_TRUE(Logic()->text);
    EXPECT_EQ(Logic()->touchTime, 0);
    EXPECT_EQ(Scene(), "SelectLevel");  // the load finishes on the next frame
    ASSERT_TRUE(pl::PlayerPrefs::HasKey(LevelSelectionLogic::kCameraKey));
    EXPECT_EQ(ValueStoreX::GetVector3(LevelSelectionLogic::kCameraKey), camera);
    runner.Step();
    EXPECT_EQ(Scene(), "LV3");
    EXPECT_EQ(runner.scene().buildIndex(), 3 + 3);  // where the level finish reads its number from
}

TEST_F(LevelMapTest, LongPressesAndLockedLevelsOpenNothing) {
    runner.frameTime = 0.125f;  // exact in binary: two held frames make exactly 0.25 s
    struct Case {
        const char* name;
        int level;
        int heldFrames;
    };
    for (const Case c : {Case{"held for 0.25 s", 1, 2}, Case{"held for a second", 1, 8}, Case{"a locked level", 2, 1},
                         Case{"beside the button", 0, 1}}) {
        SCOPED_TRACE(c.name);
        OpenMap();
        pl::Vec2 at = c.level ? Node(c.level) : Node(1) + pl::Vec2{1.2f, 0};
        PressWorld(at, c.heldFrames);
        EXPECT_EQ(Logic()->touchTime, 0);  // every release starts the next press from zero
        runner.StepFrames(2);
        EXPECT_EQ(Scene(), "SelectLevel");
        EXPECT_FALSE(Logic()->text);
        EXPECT_FALSE(pl::PlayerPrefs::HasKey(LevelSelectionLogic::kCameraKey));
    }
    // Just under the limit is still a tap.
    PressWorld(Node(1), 1);
    runner.Step();
    EXPECT_EQ(Scene(), "LV1");
}

TEST_F(LevelMapTest, TheHomeButtonTakesItsTapEvenOverALevel) {
    // Place the camera so that the first level lies right under the home button.
    OpenMap();
    const pl::Vec2 home = runner.Find("HomeButton")->position().xy() - CameraAt().xy();
    const pl::Vec2 camera = Node(1) - home;
    ValueStoreX::SetVector3(LevelSelectionLogic::kCameraKey, {camera.x, camera.y, 0});
    OpenMap();
    ASSERT_NEAR(runner.Find("HomeButton")->position().x, Node(1).x, 1e-4f);
    ASSERT_TRUE(runner.TapObject("HomeButton"));
    runner.Step();
    EXPECT_EQ(Scene(), "Home");
}

// From the map into the first level, winning it, and back to a map that shows the result.
TEST_F(LevelMapTest, AWonLevelComesBackAsFinishedWithTheNextOneOpen) {
    OpenMap();
    PressWorld(Node(1), 1);
    runner.Step();
    ASSERT_EQ(Scene(), "LV1");
    for (int kill = 0; kill < 3; ++kill) ASSERT_TRUE(runner.TapObject("TargetButton"));
    ASSERT_TRUE(runner.StepUntil([&] { return Scene() == "Win"; }, 5));
    ASSERT_TRUE(runner.StepUntil([&] { return runner.Find("ContinueButton") != nullptr; }, 5));
    ASSERT_TRUE(runner.TapObject("ContinueButton"));
    runner.Step();
    ASSERT_EQ(Scene(), "SelectLevel");
    EXPECT_EQ(MapText(), "3o##########");
    PressWorld(Node(2), 1);
    runner.Step();
    EXPECT_EQ(Scene(), "LV2");
}

}  // namespace
}  // namespace pairlink::testing

// A level survives the app being stopped: the play scene keeps it in the store after each
// link, and a new run of the game continues it from there. A "run" here is a headless
// runner of its own; a stop is the end of a runner, with only the store carried over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestClips.h"
#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "board/model/LinkSearch.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "game/SavedLevel.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "scenes/BuildList.h"

namespace pairlink {
namespace {

using State = GameManager::GameState;

// Fixture that plays the game across several runs. NewRun replaces the runner and carries the
// stored keys over, EnterClassicEasy goes from the home screen to the start panel, LinkAPair makes
// one move, and Kept reads back what the store holds for the level.
class KeptLevelTest : public ::testing::Test {
protected:
    // No runner exists yet at this first NewRun, so nothing is carried and the test begins with
    // none of the keys that NewRun copies.
    KeptLevelTest() {
        testing::InstallTestClips();
        GlobalValue::isMusic = GlobalValue::isSound = true;
        NewRun();
    }

    // Starts the game again on the store's contents as they are.
    void NewRun() {
        // Text and number entries are gathered apart because they are written back through
        // different setters.
        std::vector<std::pair<std::string, std::optional<std::string>>> carried;
        std::vector<std::pair<std::string, int>> numbers;
        if (runner) {
            // Just the keys built from these modes and suffixes, such as "Classic EasyReach",
            // survive into the next run. A test that depends on another mode or key has to add it
            // here, or the value is lost without a message.
            for (const char* mode : {"Classic Easy", "Classic Medium"}) {
                for (const char* suffix : {"SavedLevel", "SavedLevelDamaged"}) {
                    const std::string key = std::string(mode) + suffix;
                    if (pl::PlayerPrefs::HasKey(key)) carried.push_back({key, pl::PlayerPrefs::GetString(key)});
                }
                for (const char* suffix : {"Reach", "HighScore", "CurrentScore", "HINT", "SWAP"}) {
                    const std::string key = std::string(mode) + suffix;
                    if (pl::PlayerPrefs::HasKey(key)) numbers.push_back({key, pl::PlayerPrefs::GetInt(key)});
                }
            }
        }
        // The old runner is destroyed before the new one is constructed. Assigning the new one
        // directly would construct it while the old was still alive, and both work on the same
        // static store and Instance pointers.
        runner.reset();
        // The seed goes up with each run, 41 for the first and 42 for the second, so a board that
        // matches after a restart was restored and not dealt again from the same seed.
        runner = std::make_unique<pl::HeadlessRunner>(++seed);
        // The store is filled before the scenes are registered and loaded, so the first scene
        // already sees the carried values.
        for (auto& [k, v] : carried) pl::PlayerPrefs::SetString(k, *v);
        for (auto& [k, v] : numbers) pl::PlayerPrefs::SetInt(k, v);
        GlobalValue::gameMode = KuvoGame::GameMode::ClassicEasy;
        RegisterScenes(runner->engine());
        runner->Load(0);
    }

    // Looked up at each call, since the manager belongs to the play scene. A reference held across
    // NewRun or a scene change would point to a destroyed object.
    GameManager& game() { return *GameManager::Instance; }
    HandleGameplay& board() { return *HandleGameplay::Instance; }
    // Searches inactive objects too, so the caption can be read while the start panel is hidden. A
    // missing button or label gives a text that shows up in the failure message instead of a
    // crash.
    std::string PlayCaption() {
        pl::GameObject* button = runner->Find("PlayButton", true);
        pl::GameObject* label = button ? button->Find("Label") : nullptr;
        return label ? label->GetComponent<pl::Text>()->text : "(no play button)";
    }

    // Expects the home scene to be running, and returns with the start panel open but the level
    // not started. An ASSERT that fails in here ends this helper alone; the calling test goes on.
    void EnterClassicEasy() {
        ASSERT_TRUE(runner->TapObject("ClassicButton"));
        ASSERT_TRUE(runner->TapObject("ClassicEasyButton"));
        runner->Step();
        ASSERT_EQ(runner->scene().name(), "play");
        ASSERT_TRUE(runner->StepUntil([&] { return runner->Find("GUI_StartUI") != nullptr; }, 20));
        runner->StepSeconds(1.2f);
    }
    // Links the pair the hint search names, tapping where the tiles stand.
    void LinkAPair() {
        // The search works on the live model, so the pair is one that can be linked now. It finds
        // nothing on an empty board, which is why callers check that tiles are left.
        const std::optional<Link> pair = FindHint(board().model);
        ASSERT_TRUE(pair);
        const BoardGeometry geo(board());
        runner->TapWorld(geo.World(board().model.tile(pair->from).cell));
        runner->TapWorld(geo.World(board().model.tile(pair->to).cell));
    }
    // Gives nullopt both when no entry exists and when the entry cannot be decoded; the reason in
    // why is dropped. Tests that need to tell the two apart ask PlayerPrefs for the key.
    std::optional<SavedLevelState> Kept() {
        std::string why;
        if (!pl::PlayerPrefs::HasKey(SavedLevel::Key("Classic Easy"))) return std::nullopt;
        return SavedLevel::Decode(pl::PlayerPrefs::GetString(SavedLevel::Key("Classic Easy")), why);
    }

    uint64_t seed = 40;
    std::unique_ptr<pl::HeadlessRunner> runner;
};

TEST_F(KeptLevelTest, AStoppedLevelContinuesWithItsBoardCountersAndClock) {
    // These three values go into the store of the current run, and the NewRun that follows carries
    // them to the run that plays.
    GlobalValue::Reach("Classic Easy", 5);  // 10 x 6 with gravity Down
    GlobalValue::HINT("Classic Easy", 6);
    GlobalValue::SWAP("Classic Easy", 9);
    NewRun();
    EnterClassicEasy();
    EXPECT_EQ(PlayCaption(), "Play");
    EXPECT_FALSE(Kept()) << "nothing is kept before the level is played";
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    for (int k = 0; k < 3; ++k) {
        LinkAPair();
        runner->StepSeconds(1.5f);
    }
    ASSERT_TRUE(runner->TapObject("HintButton"));
    // Time passes after the hint without another move, so the clock moves on from the value last
    // written to the store.
    runner->StepSeconds(3);
    ASSERT_EQ(game().State, State::Playing);
    // Copied out of the game now, because the objects they come from are gone after the next
    // NewRun.
    const std::vector<int> cells = board().model.Snapshot();
    const int score = game().Score, hints = game().HintLeft, left = board().model.tilesLeft();
    const float clock = game().time;
    ASSERT_EQ(hints, 5);
    const auto kept = Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->score, score);
    EXPECT_EQ(kept->hints, 5);

    NewRun();
    EnterClassicEasy();
    EXPECT_TRUE(pl::Log::Contains("Continuing Classic Easy level 5: " + std::to_string(left) + " tiles, score " +
                                  std::to_string(score)));
    EXPECT_EQ(PlayCaption(), "Continue");
    EXPECT_EQ(board().model.Snapshot(), cells) << "the board as it was, not a new deal";
    EXPECT_EQ(board().model.tilesLeft(), left);
    // The model and the tile objects in the scene are restored separately, so their counts are
    // compared as well.
    EXPECT_EQ(static_cast<int>(board().kuvoItems.size()), left);
    EXPECT_EQ(game().Score, score);
    EXPECT_EQ(game().HintLeft, hints);
    EXPECT_EQ(game().SwapLeft, 9);
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    runner->Step();
    runner->Step();
    // The clock goes on from where it was last written: at the hint, at most a few seconds
    // behind where it stood when the run stopped.
    EXPECT_NEAR(game().time, kept->time, 0.1f);
    EXPECT_LE(clock - kept->time, 5.1f);
    // Each tile stands in the cell the model holds it in, and the game goes on from there.
    const BoardGeometry geo(board());
    for (const auto& ref : board().kuvoItems) {
        const pl::Vec2 at = ref->gameObject()->position().xy();
        EXPECT_EQ(geo.CellAt(at), board().model.tile(ref->tileIndex).cell);
    }
    LinkAPair();
    EXPECT_EQ(board().model.tilesLeft(), left - 2);
    // The continued level is kept in turn: this link has already replaced the entry with the new
    // score.
    EXPECT_EQ(Kept()->score, game().Score);
}

TEST_F(KeptLevelTest, LeavingOrLosingClearsTheKeptLevel) {
    EnterClassicEasy();
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    LinkAPair();
    runner->Step();
    ASSERT_TRUE(Kept());
    ASSERT_TRUE(runner->TapObject("PauseButton"));
    ASSERT_TRUE(runner->TapObject("RestartButton"));
    // The entry is gone as soon as restart is tapped. The step that follows destroys the old
    // scene, which is the other moment when something could be written.
    EXPECT_FALSE(Kept());
    runner->Step();
    EXPECT_FALSE(Kept()) << "the scene going away writes nothing back";
    runner->StepSeconds(3);
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    LinkAPair();
    runner->Step();
    ASSERT_TRUE(Kept());
    // Called directly to lose the level without playing the clock down.
    game().OutOfTime();
    runner->Step();
    EXPECT_FALSE(Kept());
}

TEST_F(KeptLevelTest, AWinIsStoredTheMomentItHappens) {
    EnterClassicEasy();
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    // Either condition ends the loop: the state changes on a win or a loss, and LinkAPair needs
    // tiles to find a pair.
    while (game().State == State::Playing && board().model.tilesLeft() > 0) {
        LinkAPair();
        runner->StepSeconds(0.2f);
    }
    ASSERT_EQ(game().State, State::GameSuccess);
    runner->Step();
    const int score = game().Score;
    // Stopped on the success panel, before next or home.
    NewRun();
    // Level 1 was won, so level 2 is the one reached. The store began without scores, which makes
    // the running score and the high score both equal to this one win.
    EXPECT_EQ(GlobalValue::Reach("Classic Easy"), 2);
    EXPECT_EQ(GlobalValue::CurrentScore("Classic Easy"), score);
    EXPECT_EQ(GlobalValue::HighScore("Classic Easy"), score);
    EXPECT_FALSE(Kept());
    EnterClassicEasy();
    EXPECT_EQ(game().CurrentLevel, 2);
    EXPECT_EQ(PlayCaption(), "Play");
}

TEST_F(KeptLevelTest, AWinCutShortIsFinishedAtTheNextStart) {
    EnterClassicEasy();
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    LinkAPair();
    runner->Step();
    auto won = Kept();
    ASSERT_TRUE(won);
    // As if the app stopped after the win's entry and before the progress keys.
    won->won = true;
    // A score set by the test, so that finding 345 after the restart proves it came from this
    // entry and not from the progress keys.
    won->score = 345;
    SavedLevel::Write(*won);
    NewRun();
    EnterClassicEasy();
    // Reach was not raised before the stop, so arriving at level 2 shows that the start completed
    // the win from the entry.
    EXPECT_EQ(game().CurrentLevel, 2);
    EXPECT_EQ(game().Score, 345);
    EXPECT_FALSE(Kept());
}

TEST_F(KeptLevelTest, ADamagedOrUnknownEntryIsSetAsideAndTheLevelStartsAfresh) {
    // Three kinds of bad entry: one that ends after its score line, one whose header has 99 in
    // place of 1, and one that does not begin with the header at all.
    for (const std::string& text : {std::string("pairlink-level 1\nmode 12\nClassic Easy\nlevel 1 0\nscore 1"),
                                   std::string("pairlink-level 99\nwhatever\n"), std::string("\x01\x02 not text")}) {
        pl::PlayerPrefs::SetString(SavedLevel::Key("Classic Easy"), text);
        NewRun();
        // Cleared after the restart, so that the search below cannot match a line from an earlier
        // round.
        pl::Log::Clear();
        EnterClassicEasy();
        EXPECT_EQ(PlayCaption(), "Play");
        EXPECT_FALSE(pl::PlayerPrefs::HasKey(SavedLevel::Key("Classic Easy")));
        // The text is moved under the Damaged key unchanged. From the second round on that key
        // already holds the previous text, so this also shows that the newer one replaces it.
        EXPECT_EQ(pl::PlayerPrefs::GetString(SavedLevel::Key("Classic Easy") + "Damaged"), text);
        // No tile has been removed yet, as on a newly dealt board.
        EXPECT_EQ(board().model.tilesLeft(), board().model.tileCount());
        bool logged = false;
        for (const auto& line : pl::Log::Lines()) logged = logged || line.text.find("Kept level of Classic Easy set aside") == 0;
        EXPECT_TRUE(logged) << text;
    }
}

TEST(SavedLevelText, RoundTripsAndEveryCutShortEntryIsRefused) {
    SavedLevelState s;
    s.mode = "Classic Easy";
    s.level = 3;
    s.score = 120;
    s.bestScore = 900;
    s.combo = 2;
    // 12.25 and 0.125 are exact in binary and short in decimal, so they can pass through text and
    // still compare equal.
    s.time = 12.25f;
    s.hints = 4;
    s.swaps = 7;
    s.starOffset = 40;
    s.starTarget = 600;
    s.starFill = 0.125f;
    s.stars = 1;
    s.rows = 2;
    s.columns = 2;
    // Four tiles to match the 2 rows by 2 columns, with differing flags so that fields read back
    // in the wrong order would show.
    s.tiles = {{true, 0, 0, 3, 5, false, true}, {false, 0, 1, 3, 5, false, false}, {true, 1, 0, 1, 2, true, false},
               {true, 1, 1, 1, 2, false, false}};
    const std::string text = SavedLevel::Encode(s);
    std::string why;
    const auto back = SavedLevel::Decode(text, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, s);
    // Cuts run from the empty text up to two characters short of the whole: for a text of 10
    // characters, lengths 0 to 8.
    for (size_t cut = 0; cut + 1 < text.size(); ++cut)
        EXPECT_FALSE(SavedLevel::Decode(text.substr(0, cut), why)) << "cut at " << cut;
}

}  // namespace
}  // namespace pairlink

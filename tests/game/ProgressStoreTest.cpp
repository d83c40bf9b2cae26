// A mode's progress on the desktop's SQLite store, and the player bot on a real level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>
#include <memory>
#include <string>

#include "ModesFixture.h"
#include "platform/backend/sqlite/SqlitePrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tools/sim/PlayBot.h"

namespace pairlink {
namespace {

using KuvoGame::GameMode;

// Plays levels of a game mode and reads its counters back through GlobalValue, with different
// stores installed under PlayerPrefs. One test closes a SQLite file and opens it again, one uses
// an in-memory store that notes which keys were committed together, and one stores extreme values
// before play. The installed store is shared state, so TearDown takes it out again. The bot test
// stands apart from the fixture and checks the result of one simulated level.
class ProgressStoreTest : public ModesFixture {
protected:
    // The process id in the name keeps test processes that run at the same time from sharing one
    // database.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pairlink-progress-" + std::to_string(::getpid()) + ".sqlite");
    void SetUp() override {
        ModesFixture::SetUp();
        std::filesystem::remove(file);
    }
    void TearDown() override {
        // The game goes first, then the store, so that the database is closed before its files are
        // deleted.
        runner.reset();
        pl::PlayerPrefs::Install(nullptr);
        // SQLite can keep a write-ahead log and its index beside the main file; removing an absent
        // file is no error.
        for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + tail);
    }
};

TEST_F(ProgressStoreTest, AModesProgressSurvivesClosingAndReopeningTheStore) {
    NewGame();
    pl::PlayerPrefs::Install(std::make_unique<pl::SqlitePrefs>(file));
    Play(GameMode::Explosion);
    ASSERT_TRUE(runner->TapObject("PlayButton"));
    ASSERT_TRUE(runner->TapObject("HintButton"));
    // Play was already tapped above, before the hint, so the helper is told not to tap it again.
    WinWithTwoPairs(/*pressPlay=*/false);
    const int score = game().Score;
    ASSERT_TRUE(runner->TapObject("NextButton"));
    runner.reset();
    pl::PlayerPrefs::Install(nullptr);  // closes the file

    // A new store object on the same file, as the next start of the game opens it.
    NewGame();
    pl::PlayerPrefs::Install(std::make_unique<pl::SqlitePrefs>(file));
    const std::string name = Levels(GameMode::Explosion).GameModeName;
    EXPECT_EQ(GlobalValue::Reach(name), 2);
    EXPECT_EQ(GlobalValue::CurrentScore(name), score);
    EXPECT_EQ(GlobalValue::HighScore(name), score);
    EXPECT_EQ(GlobalValue::HINT(name), 8);
    EXPECT_EQ(GlobalValue::SWAP(name), 15);
    Play(GameMode::Explosion);
    ExpectPlaying("ArcadeExplosion", 2);
    EXPECT_EQ(game().Score, score);
    EXPECT_EQ(game().HintLeft, 8);
}

// A store that records which writes were committed together.
class RecordingPrefs : public pl::MemoryPrefs {
public:
    std::vector<std::set<std::string>> commits;
    void SetInt(std::string_view key, int value) override {
        pl::MemoryPrefs::SetInt(key, value);
        if (depth_ == 0) commits.push_back({std::string(key)});
        else pending_.insert(std::string(key));
    }
    void BeginGroup() override { ++depth_; }
    void EndGroup() override {
        // Groups may nest: with two open, the first end takes the depth from 2 to 1 and records
        // nothing, and the second records the gathered keys as one commit. The exchange leaves the
        // set empty for the next group.
        if (--depth_ == 0 && !pending_.empty()) commits.push_back(std::exchange(pending_, {}));
    }
    // True when a single commit holds all the given keys, possibly among others. std::includes
    // needs both ranges sorted, which std::set guarantees.
    bool TogetherIn(const std::set<std::string>& keys) const {
        for (auto& c : commits)
            if (std::includes(c.begin(), c.end(), keys.begin(), keys.end())) return true;
        return false;
    }

private:
    int depth_ = 0;
    std::set<std::string> pending_;
};

TEST_F(ProgressStoreTest, FinishingALevelOrResettingAModeWritesItsKeysInOneCommit) {
    NewGame();
    auto owned = std::make_unique<RecordingPrefs>();
    RecordingPrefs* store = owned.get();
    pl::PlayerPrefs::Install(std::move(owned));
    Play(GameMode::ClassicEasy);
    WinWithTwoPairs();
    ASSERT_TRUE(runner->TapObject("NextButton"));
    const std::string m = Levels(GameMode::ClassicEasy).GameModeName;
    EXPECT_TRUE(store->TogetherIn({m + "Reach", m + "CurrentScore", m + "HighScore", m + "HINT", m + "SWAP"}));
    GlobalValue::ResetMode(m);
    EXPECT_TRUE(store->TogetherIn({m + "Reach", m + "CurrentScore"}));
}

// Stored values at the edges of their type are taken within their ranges, and a score at
// the top of its range stays there instead of overflowing.
TEST_F(ProgressStoreTest, StoredValuesAtTheEdgesAreClampedAndTheScoreSaturates) {
    NewGame();
    const std::string m = Levels(GameMode::ClassicEasy).GameModeName;
    pl::PlayerPrefs::SetInt(m + "Reach", 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus is applied.
    pl::PlayerPrefs::SetInt(m + "HINT", -2147483647 - 1);
    pl::PlayerPrefs::SetInt(m + "SWAP", -5);
    pl::PlayerPrefs::SetInt(m + "CurrentScore", 2147483647);
    pl::PlayerPrefs::SetInt(m + "HighScore", -20);
    EXPECT_EQ(GlobalValue::HINT(m), 0);
    EXPECT_EQ(GlobalValue::SWAP(m), 0);
    EXPECT_EQ(GlobalValue::HighScore(m), 0);
    EXPECT_EQ(GlobalValue::Reach(m), 100000);
    Play(GameMode::ClassicEasy);
    EXPECT_EQ(game().HintLeft, 0);
    EXPECT_EQ(game().Score, 2147483647);
    WinWithTwoPairs();
    EXPECT_EQ(game().Score, 2147483647);
}

TEST(PlayBot, ClearsTheFirstLevelOfTheGameLinkingEveryPair) {
    sim::PlayOptions o;
    o.mode = GameMode::ClassicEasy;
    o.level = 1;
    o.seed = 3;
    o.pace = 0.5f;
    sim::PlayResult r = sim::PlayBot::Play(o);
    EXPECT_TRUE(r.won) << r.Json() << " " << r.ending;
    const int tiles = LevelFile::LoadAll().levels.ForMode(GameMode::ClassicEasy)->Levels[0].Tiles();
    // A link removes two tiles, so a level of 40 tiles would take 20 links and, at ten points or
    // more a link, score at least 200.
    EXPECT_EQ(r.links, tiles / 2);
    EXPECT_EQ(r.misses, 0);
    EXPECT_EQ(r.hints, 0);
    EXPECT_GE(r.stars, 1);
    EXPECT_GE(r.score, 10 * tiles / 2);
    EXPECT_NE(r.Json().find("\"mode\": \"ClassicEasy\", \"level\": 1, \"outcome\": \"won\""), std::string::npos) << r.Json();
}

}  // namespace
}  // namespace pairlink

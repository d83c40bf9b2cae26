/*
 * Keeps each mode's progress in PlayerPrefs under the mode's name plus a suffix. Reach, the scores
 * and the counts are clamped by Stored when read, while writes store the value as given. The video
 * flag takes its mode from the running GameManager instead of a parameter.
 */
#include "game/GlobalValue.h"

#include <algorithm>
#include <climits>

#include "game/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace pairlink {
namespace {
// Stored values are taken within these ranges, whatever the store holds: a hand-edited or
// damaged entry must not carry the game past what its counters can hold.
constexpr int kMaxReach = 100000, kMaxCount = 100000;

// A missing key yields absent; a stored count of -5 reads as 0.
int Stored(const std::string& key, int absent, int lo, int hi) {
    return std::clamp(pl::PlayerPrefs::GetInt(key, absent), lo, hi);
}

std::string RunningMode() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->GameMode : std::string();
}
}  // namespace

void GlobalValue::Mode(KuvoGame::GameMode mode) {
    gameMode = mode;
    // A level picked for the former mode must not carry over; with 0 the mode plays its reached
    // level.
    chosenLevel = 0;
}

// A Reach of 0 or less keeps its meaning (the first board, the stored counts); only the
// far ends are cut.
int GlobalValue::Reach(const std::string& name) { return Stored(name + "Reach", 1, -kMaxReach, kMaxReach); }

void GlobalValue::Reach(const std::string& name, int level) {
    // The flag's key comes from RunningMode, not from name, so GameManager's GameMode must be set
    // before this call.
    if (level == 1) isWatchVideoAds(false);
    pl::PlayerPrefs::SetInt(name + "Reach", level);
}

int GlobalValue::HighScore(const std::string& name) { return Stored(name + "HighScore", 0, 0, INT_MAX); }
void GlobalValue::HighScore(const std::string& name, int score) { pl::PlayerPrefs::SetInt(name + "HighScore", score); }

int GlobalValue::CurrentScore(const std::string& name) { return Stored(name + "CurrentScore", 0, 0, INT_MAX); }
void GlobalValue::CurrentScore(const std::string& name, int score) { pl::PlayerPrefs::SetInt(name + "CurrentScore", score); }

void GlobalValue::ResetMode(const std::string& name) {
    // Groups both writes with the flag that Reach clears. High score, stars, hints and swaps stay
    // stored, but at Reach 1 GameMode_Classic grants the full allowance instead of the stored
    // counts.
    pl::PlayerPrefs::Group together;
    Reach(name, 1);
    CurrentScore(name, 0);
}

int GlobalValue::HINT(const std::string& name) { return Stored(name + "HINT", 0, 0, kMaxCount); }
void GlobalValue::HINT(const std::string& name, int hint) { pl::PlayerPrefs::SetInt(name + "HINT", hint); }

int GlobalValue::SWAP(const std::string& name) { return Stored(name + "SWAP", 0, 0, kMaxCount); }
void GlobalValue::SWAP(const std::string& name, int swap) { pl::PlayerPrefs::SetInt(name + "SWAP", swap); }

int GlobalValue::LevelStars(const std::string& name, int level) {
    return pl::PlayerPrefs::GetInt(name + "Stars" + std::to_string(level), 0);
}
void GlobalValue::LevelStars(const std::string& name, int level, int stars) {
    pl::PlayerPrefs::SetInt(name + "Stars" + std::to_string(level), stars);
}
// Levels count from 1 and one without stored stars adds 0, so stars of 3, 0 and 2 over three
// levels give 5.
int GlobalValue::ModeStars(const std::string& name, int levels) {
    int sum = 0;
    for (int level = 1; level <= levels; ++level) sum += LevelStars(name, level);
    return sum;
}

bool GlobalValue::isWatchVideoAds() { return pl::PlayerPrefs::GetInt(RunningMode() + "isWatchVideoAds", 0) == 1; }

void GlobalValue::isWatchVideoAds(bool watched) {
    pl::PlayerPrefs::SetInt(RunningMode() + "isWatchVideoAds", watched ? 1 : 0);
}

}  // namespace pairlink

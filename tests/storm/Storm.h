#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Handle.h"

namespace pl {
class Widget;
}

namespace pairlink {

class GameManager;
class HandleGameplay;
class KuvoItem;

// Random play of the whole game on the headless runner: the real build list, random actions
// of every kind a player (or a clumsy one) gives, and after every frame the rules that must
// always hold. Everything follows from the seed, so a run replays exactly.
class Storm {
public:
    struct Options {
        uint64_t seed = 1;
        long actions = 1000;
        long traceFrom = -1;  // print every action from this number on (-1: none)
        bool stopAtFirstViolation = false;
        long progressEvery = 0;  // print the figures every so many actions (0: never)
        // Rules broken only by known faults that another change mends; they are counted
        // apart from the violations while this is set.
        std::vector<std::string> knownFaults = KnownFaults();
    };
    // Rules broken by a fault known and left for another change: listed here while it is
    // open (each entry a rule's beginning), so the storm still checks everything else.
    static std::vector<std::string> KnownFaults() { return {}; }
    struct Violation {
        long action = 0;
        std::string actionText, rule;
    };
    struct Figures {
        long actions = 0, frames = 0;
        long judgedTaps = 0, linksMade = 0, linksRefused = 0;
        long hintsJudged = 0, deadVerdictsJudged = 0;
        long levelsCleared = 0, attempts = 0, sceneLoads = 0;
        std::vector<Violation> violations;
        std::vector<Violation> knownFaultHits;
    };

    explicit Storm(Options options);
    ~Storm();
    Figures Run();
    // "actions 100000, frames ..., violations 0": the figures in one line.
    static std::string Summary(const Figures& f);

private:
    // Actions; each steps one or more frames through Frame().
    void RandomAction();
    void PairTap();
    void TapButton();
    void TapCell();
    void TapScreenPoint();
    void PressKey();
    void ResizeWindow();
    void Drag();
    void Wait(float seconds);
    void JumpScene();
    void PauseAndTap();

    // One frame, then every rule.
    void Frame();
    void Tap(pl::Vec2 world);
    void Check();
    void CheckButtons();
    // The buttons a tap at their centre would press, on screen; the first only unless all.
    std::vector<pl::Widget*> ReachableButtons(bool all);
    void CheckBoard(HandleGameplay& board);
    void Violate(const std::string& rule);

    // Helpers of the judgement.
    bool Settled(const HandleGameplay& board) const;
    bool PanelOpen() const;
    std::vector<KuvoItem*> Tiles(const HandleGameplay& board) const;
    int CellIndex(const HandleGameplay& board, const KuvoItem& tile) const;
    std::vector<int> Picture(const HandleGameplay& board) const;

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float Between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    Options options_;
    Figures figures_;
    std::mt19937_64 rng_;
    pl::HeadlessRunner runner_;
    long action_ = 0;
    std::string actionText_;

    // What the rules remember from frame to frame.
    pl::Ref<GameManager> attempt_;
    int lastScore_ = 0;
    int lastState_ = 0;
    size_t lastTiles_ = 0;
    long framesWithoutButton_ = 0;
    long steadyFrames_ = 0;       // frames since the board list last changed
    bool deadPanelWasOpen_ = false, outOfSwapWasOpen_ = false, successWasOpen_ = false;
    const void* lastHint1_ = nullptr;
    const void* lastHint2_ = nullptr;
    bool tapThisFrame_ = false;
    long framesSincePlaying_ = 1000;
    long tracedAction_ = -1;
    bool attemptHitKnownFault_ = false;
    std::set<std::string> brokenNow_, brokenBefore_;
};

}  // namespace pairlink

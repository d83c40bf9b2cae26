// The storm's rules, checked after every frame. The board's pictures and links are judged by
// the plain grid search, never by the game's own link search.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "Storm.h"
#include "board/BoardGeometry.h"
#include "board/GridPairSearch.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widget.h"
#include "screens/MenuManager.h"

namespace pairlink {
namespace {
using State = GameManager::GameState;

// How long the game may show no button at all: loading screens and the board's show-up
// pass by themselves well within this.
constexpr long kMaxFramesWithoutButton = 30 * 20;

// A null reference counts as inactive, so callers can pass menu fields that were never filled in.
bool Active(const pl::Ref<pl::GameObject>& o) { return o && o->activeInHierarchy(); }
}  // namespace

// Keeps the tiles that exist and are active in the hierarchy, in the order of the board list.
// Empty references are skipped here because CheckBoard reports them itself.
std::vector<KuvoItem*> Storm::Tiles(const HandleGameplay& board) const {
    std::vector<KuvoItem*> out;
    for (const auto& ref : board.kuvoItems)
        if (KuvoItem* k = ref.get(); k && k->gameObject()->activeInHierarchy()) out.push_back(k);
    return out;
}

// Turns a tile's position into a row-major index: with 10 columns, row 2 and column 3 give 2 * 10
// + 3 = 23. Off the board the result is -1, which callers must test before indexing with it.
int Storm::CellIndex(const HandleGameplay& board, const KuvoItem& tile) const {
    const BoardGeometry geometry(board);
    const Cell c = geometry.CellAt(tile.gameObject()->position().xy());
    if (!geometry.OnBoard(c)) return -1;
    return c.row * geometry.columns() + c.col;
}

// Builds the grid that GridPairSearch judges, holding each tile's ID at its CellIndex and -1 where
// no tile stands. Tiles off the board are left out, and if two share a cell the later one in the
// list wins, so the result is only meaningful once the board is settled.
std::vector<int> Storm::Picture(const HandleGameplay& board) const {
    const BoardGeometry geometry(board);
    std::vector<int> ids(static_cast<size_t>(geometry.rows() * geometry.columns()), -1);
    for (KuvoItem* k : Tiles(board))
        if (int c = CellIndex(board, *k); c >= 0) ids[static_cast<size_t>(c)] = k->ID;
    return ids;
}

// Every tile stands still on the centre of a cell, and the board list has not changed for a
// few frames (no removal of an explosion is pending).
bool Storm::Settled(const HandleGameplay& board) const {
    const BoardGeometry geometry(board);
    // The negated comparison also turns away a pitch that is not a number. CheckBoard must update
    // steadyFrames_ before asking, since the count is read here.
    if (!(geometry.pitch() > 0) || steadyFrames_ < 3) return false;
    for (KuvoItem* k : Tiles(board)) {
        const pl::Vec2 p = k->gameObject()->position().xy();
        const pl::Vec2 centre = geometry.World(geometry.CellAt(p));
        // The tolerance is 2% of the pitch on each axis: with a pitch of 100, a tile 3 units off
        // its centre is still moving.
        if (std::abs(p.x - centre.x) > 0.02f * geometry.pitch() || std::abs(p.y - centre.y) > 0.02f * geometry.pitch())
            return false;
    }
    return true;
}

// Without a MenuManager no panel can be open. The loading panel counts like the others.
bool Storm::PanelOpen() const {
    const MenuManager* m = MenuManager::Instance.get();
    if (!m) return false;
    for (const auto* panel : {&m->GUI_StartUI, &m->GUI_Success, &m->GUI_Pause, &m->GUI_OutOfSwap,
                              &m->GUI_ShowRunOutOfTime, &m->GUI_CantLinkItems, &m->GUI_WIN, &m->GUI_VIDEOADS,
                              &m->Loading})
        if (Active(*panel)) return true;
    return false;
}

void Storm::Frame() {
    // An action may last several frames, so tracedAction_ keeps its line from being printed more
    // than once. The line comes before the step, ahead of whatever the frame prints.
    if (options_.traceFrom >= 0 && action_ >= options_.traceFrom && tracedAction_ != action_) {
        std::printf("#%ld %s\n", action_, actionText_.c_str());
        tracedAction_ = action_;
    }
    pl::Scene* before = runner_.engine().activeScene();
    runner_.Step();
    ++figures_.frames;
    if (runner_.engine().activeScene() != before) ++figures_.sceneLoads;
    Check();
    // Cleared only after Check, because CheckBoard uses the flag to tell a panel opened by a tap
    // from one that opened by itself.
    tapThisFrame_ = false;
}

// The rule's full text is its identity: two score drops with different numbers are different
// rules. It goes into brokenNow_ even when it is not reported again, otherwise a lasting fault
// would be reported anew every second frame.
void Storm::Violate(const std::string& rule) {
    brokenNow_.insert(rule);
    // A state that stays broken is one violation, not one a frame.
    if (brokenBefore_.count(rule)) return;
    // A known fault matches by prefix, so an entry can leave out the changing numbers at a rule's
    // end. Once one has been hit, everything else in that attempt is filed as known too.
    const bool known = attemptHitKnownFault_ ||
                       std::any_of(options_.knownFaults.begin(), options_.knownFaults.end(),
                                   [&](const std::string& k) { return rule.rfind(k, 0) == 0; });
    // What follows a known fault in the same attempt may be its consequence.
    Violation v{action_, actionText_, attemptHitKnownFault_ ? "after a known fault: " + rule : rule};
    // Set after the record is built, so the first known fault keeps its plain text and only later
    // ones get the prefix. Check resets the flag when a new attempt starts.
    attemptHitKnownFault_ = attemptHitKnownFault_ || known;
    auto& list = known ? figures_.knownFaultHits : figures_.violations;
    // The cap bounds the lists in a long run, so a list of 200 may stand for more. New violations
    // are still printed beyond it.
    if (list.size() < 200) list.push_back(v);
    if (known) return;
    // The replay runs up to the failing action and traces from 20 before it: action 500 traces
    // from 480, and action 15 from 1.
    std::fprintf(stderr, "storm seed %llu, action #%ld (%s): %s\n  replay: ./run storm --seed %llu --actions %ld --trace-from %ld\n",
                 static_cast<unsigned long long>(options_.seed), action_, actionText_.c_str(), rule.c_str(),
                 static_cast<unsigned long long>(options_.seed), action_, std::max(1L, action_ - 20));
}

void Storm::Check() {
    // The last frame's broken rules become the ones to compare with. This has to come before the
    // first Violate of the frame.
    brokenBefore_.swap(brokenNow_);
    brokenNow_.clear();
    pl::Scene* scene = runner_.engine().activeScene();
    GameManager* gm = GameManager::Instance.get();
    const bool paused = gm && gm->State == State::Pause;
    if (pl::Time::timeScale() != 1 && !paused)
        Violate("the time scale is " + std::to_string(pl::Time::timeScale()) + " outside a paused game");
    if (scene) CheckButtons();

    if (!gm) {
        attempt_ = nullptr;
    } else {
        // A different GameManager object means a new attempt. What was remembered is reset first,
        // or a fresh score of 0 after an earlier 300 would be judged as a fall.
        if (attempt_.get() != gm) {
            attempt_ = gm;
            ++figures_.attempts;
            lastScore_ = gm->Score;
            lastTiles_ = 0;
            successWasOpen_ = deadPanelWasOpen_ = outOfSwapWasOpen_ = false;
            lastHint1_ = lastHint2_ = nullptr;
            attemptHitKnownFault_ = false;
        }
        if (gm->Score < lastScore_)
            Violate("the score fell from " + std::to_string(lastScore_) + " to " + std::to_string(gm->Score));
        if (gm->Score < 0) Violate("the score is negative");
        lastScore_ = gm->Score;
        const bool success = gm->State == State::GameSuccess;
        // Counted on entering the success state, not for each frame spent in it.
        if (success && !successWasOpen_) ++figures_.levelsCleared;
        successWasOpen_ = success;
    }
    if (HandleGameplay* board = HandleGameplay::Instance.get(); board && gm) CheckBoard(*board);
    // Updated after CheckBoard, which therefore sees the count of the frame before. The first
    // three frames after play ends see 0, 1 and 2 and may still lose tiles; the fourth sees 3 and
    // may not.
    framesSincePlaying_ = gm && gm->State == State::Playing ? 0 : framesSincePlaying_ + 1;
}

// Needs an active scene, which Check makes sure of. With all set, a button can appear more than
// once, through several of its widgets.
std::vector<pl::Widget*> Storm::ReachableButtons(bool all) {
    pl::Scene& scene = *runner_.engine().activeScene();
    // One list of tap targets for the frame, searched as a tap searches it (topmost first).
    const std::vector<pl::Widget*> targets = pl::ui::EventSystem::RaycastTargets(scene);
    auto buttonAt = [&](pl::Vec2 world) -> pl::Button* {
        // The topmost widget under the point decides alone. If it belongs to no button, or to one
        // that is not interactable, it hides whatever lies below it.
        for (auto it = targets.rbegin(); it != targets.rend(); ++it)
            if ((*it)->Contains(world)) {
                pl::Button* b = (*it)->gameObject()->GetComponentInParent<pl::Button>();
                return b && b->IsInteractable() ? b : nullptr;
            }
        return nullptr;
    };
    const float W = static_cast<float>(pl::Screen::width()), H = static_cast<float>(pl::Screen::height());
    std::vector<pl::Widget*> out;
    for (pl::Widget* w : targets) {
        pl::Button* button = w->gameObject()->GetComponentInParent<pl::Button>();
        if (!button) continue;
        const pl::Vec2 c = w->WorldCenter();
        const pl::Vec2 s = pl::Camera::WorldToScreen(c);
        // Half a pixel of slack keeps a centre lying exactly on the screen's edge from being
        // dropped by rounding.
        if (s.x < -0.5f || s.y < -0.5f || s.x > W + 0.5f || s.y > H + 0.5f) continue;
        // The tap must come back to this same button. That drops covered buttons and those that
        // are not interactable.
        if (buttonAt(c) != button) continue;
        out.push_back(w);
        if (!all) break;
    }
    return out;
}

void Storm::CheckButtons() {
    const bool reachable = !ReachableButtons(false).empty();
    // One reachable frame starts the count again. The limit is 30 * 20 = 600, so the rule breaks
    // on the 601st frame in a row.
    framesWithoutButton_ = reachable ? 0 : framesWithoutButton_ + 1;
    if (framesWithoutButton_ > kMaxFramesWithoutButton)
        Violate("no button can be reached in " + runner_.engine().activeScene()->name() + " for 20 seconds");
}

void Storm::CheckBoard(HandleGameplay& board) {
    GameManager& gm = *GameManager::Instance;
    for (const auto& ref : board.kuvoItems)
        if (!ref) Violate("a destroyed tile is still on the board list");
    const std::vector<KuvoItem*> tiles = Tiles(board);
    // Only the number of tiles is compared. A change sets the count to 0, so Settled can hold from
    // the third unchanged frame on.
    steadyFrames_ = tiles.size() == lastTiles_ ? steadyFrames_ + 1 : 0;
    if (tiles.size() < lastTiles_ && framesSincePlaying_ > 2)
        Violate("a tile left the board outside play (state " + std::to_string(static_cast<int>(gm.State)) + ")");
    lastTiles_ = tiles.size();

    // Pictures stay paired: a locked tile counts twice, as its unlocking uses up a partner.
    std::map<int, int> count;
    // One locked and two free tiles of a picture give 2 + 1 + 1 = 4, which is even; one locked and
    // one free give 3 and break the rule.
    for (KuvoItem* k : tiles) count[k->ID] += k->isLocked() ? 2 : 1;
    for (auto& [id, n] : count)
        if (n % 2 != 0) Violate("picture " + std::to_string(id) + " is left on an odd number of tiles");

    const BoardGeometry geometry(board);
    const bool settled = Settled(board);
    if (settled) {
        std::vector<int> seen(static_cast<size_t>(geometry.rows() * geometry.columns()), 0);
        for (KuvoItem* k : tiles) {
            const int c = CellIndex(board, *k);
            // The index is tested before it is used. Comparing with exactly 2 reports a crowded
            // cell once, even when three tiles stand there.
            if (c < 0) Violate("a tile stands off the board");
            else if (++seen[static_cast<size_t>(c)] == 2) Violate("two tiles share a cell");
        }
    }

    // A hint marks a pair that links, judged when it is given.
    KuvoItem* h1 = board.hint1.get();
    KuvoItem* h2 = board.hint2.get();
    // Either end changing makes it a new hint. The remembered ends are updated below in any case,
    // so a hint given while tiles still move is passed over rather than judged later.
    if (h1 && h2 && (h1 != lastHint1_ || h2 != lastHint2_) && settled) {
        ++figures_.hintsJudged;
        const GridPairSearch search(geometry.rows(), geometry.columns(), Picture(board));
        const int a = CellIndex(board, *h1), b = CellIndex(board, *h2);
        // The index tests come before Linkable, so the search is never asked about a cell off the
        // board.
        if (h1->ID != h2->ID || a < 0 || b < 0 || !search.Linkable(a, b)) Violate("a hint marks a pair that does not link");
    }
    lastHint1_ = h1;
    lastHint2_ = h2;

    // A dead-board verdict (the swap offer, or the out-of-swaps end without a wrong pick).
    const MenuManager* m = MenuManager::Instance.get();
    const bool deadPanel = m && Active(m->GUI_CantLinkItems);
    const bool outOfSwap = m && Active(m->GUI_OutOfSwap);
    // Only the opening of a panel counts. An out-of-swaps panel that opens in a frame with a tap
    // may come from a wrong pick, so it says nothing about the board.
    const bool verdict = (deadPanel && !deadPanelWasOpen_) || (outOfSwap && !outOfSwapWasOpen_ && !tapThisFrame_);
    deadPanelWasOpen_ = deadPanel;
    outOfSwapWasOpen_ = outOfSwap;
    if (verdict && settled) {
        ++figures_.deadVerdictsJudged;
        const GridPairSearch search(geometry.rows(), geometry.columns(), Picture(board));
        // Any linkable pair disproves the verdict. The search uses the grid as it stands in this
        // frame, which is why the board must be settled.
        if (search.AnyLinkable()) Violate("the board was called dead while a pair links");
    }
}

}  // namespace pairlink

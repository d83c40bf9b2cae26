// The storm's actions: what a player, or a cat on the phone, can do to the game.
#include "Storm.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "board/GridPairSearch.h"
#include "TestClips.h"
#include "board/BoardGeometry.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widget.h"
#include "scenes/BuildList.h"

namespace pairlink {
namespace {
using State = GameManager::GameState;

// The cell is worked out from the object's present world position, so the text tells where the
// tile stands now.
std::string CellText(const HandleGameplay& board, const KuvoItem& tile) {
    const Cell c = BoardGeometry(board).CellAt(tile.gameObject()->position().xy());
    return "(" + std::to_string(c.row) + "," + std::to_string(c.col) + ")";
}
}  // namespace

// The parameter has been moved from, so rng_ and runner_ take the seed from options_, which must
// therefore be declared before them in the class. The sound, music and mode settings are globals
// that outlive a storm; setting them here makes each run start alike.
Storm::Storm(Options options) : options_(std::move(options)), rng_(options_.seed), runner_(options_.seed) {
    testing::InstallTestClips();
    GlobalValue::isMusic = GlobalValue::isSound = true;
    GlobalValue::gameMode = KuvoGame::GameMode::ClassicEasy;
    RegisterScenes(runner_.engine());
}

Storm::~Storm() = default;

// Scene 0 gets one frame to come up before the first action. Actions are numbered from 1, and
// actionText_ is rewritten by each of them to say what is being done.
Storm::Figures Storm::Run() {
    actionText_ = "start on the home screen";
    runner_.engine().LoadScene(0);
    Frame();
    for (action_ = 1; action_ <= options_.actions; ++action_) {
        RandomAction();
        // Updated after the action, so a run that stops early reports the actions really carried
        // out.
        figures_.actions = action_;
        if (options_.progressEvery > 0 && action_ % options_.progressEvery == 0) {
            std::printf("... %s\n", Summary(figures_).c_str());
            // Without the flush, output to a pipe or file may sit in the buffer and be lost if the
            // game crashes.
            std::fflush(stdout);
        }
        if (options_.stopAtFirstViolation && !figures_.violations.empty()) break;
    }
    return figures_;
}

std::string Storm::Summary(const Figures& f) {
    return "actions " + std::to_string(f.actions) + ", frames " + std::to_string(f.frames) + ", judged taps " +
           std::to_string(f.judgedTaps) + " (links " + std::to_string(f.linksMade) + ", refused " +
           std::to_string(f.linksRefused) + "), hints judged " + std::to_string(f.hintsJudged) +
           ", dead-board verdicts judged " + std::to_string(f.deadVerdictsJudged) + ", levels cleared " +
           std::to_string(f.levelsCleared) + ", attempts " + std::to_string(f.attempts) + ", scene loads " +
           std::to_string(f.sceneLoads) + ", violations " + std::to_string(f.violations.size()) +
           ", known-fault hits " + std::to_string(f.knownFaultHits.size());
}

// One draw from 0 to 99 selects the action. The limits are cumulative, so a share is the gap to
// the limit before it: in play, PairTap has 42 in 100 and TapButton 58 - 42 = 16. Moving one limit
// also changes the share of the next action.
void Storm::RandomAction() {
    const bool inPlay = HandleGameplay::Instance.get() != nullptr;
    // Outside the play scene buttons are the way on; in it, tiles are.
    const int r = Below(100);
    if (inPlay) {
        if (r < 42) return PairTap();
        if (r < 58) return TapButton();
        if (r < 64) return TapCell();
        if (r < 68) return TapScreenPoint();
        if (r < 72) return PressKey();
        if (r < 75) return ResizeWindow();
        if (r < 78) return Drag();
        if (r < 90) return Wait(Between(0.1f, 2.5f));
        if (r < 92) return Wait(Between(5, 40));
        if (r < 94) return JumpScene();
        return PauseAndTap();
    }
    if (r < 55) return TapButton();
    if (r < 63) return TapScreenPoint();
    if (r < 68) return PressKey();
    if (r < 72) return ResizeWindow();
    if (r < 77) return Drag();
    if (r < 90) return Wait(Between(0.1f, 3));
    if (r < 93) return Wait(Between(5, 30));
    return JumpScene();
}

// Press and release are both set before the single Frame(), so a whole tap falls within one frame.
// The flag is raised first so that it already stands while that frame runs.
void Storm::Tap(pl::Vec2 world) {
    const pl::Vec2 screen = pl::Camera::WorldToScreen(world);
    pl::Input::SetPointer(screen, true);
    pl::Input::SetPointer(screen, false);
    tapThisFrame_ = true;
    Frame();
}

// Picks two tiles, predicts from the grid search whether they should link, taps both and compares
// the outcome with the prediction. The taps are always sent; the outcome is judged only if the
// game was in a known, quiet state before and between them.
void Storm::PairTap() {
    HandleGameplay* board = HandleGameplay::Instance.get();
    std::vector<KuvoItem*> tiles = board ? Tiles(*board) : std::vector<KuvoItem*>{};
    if (tiles.size() < 2) return TapScreenPoint();
    // The picture is taken before the taps, so the prediction is about the board as it was when
    // the pair was chosen.
    const std::vector<int> picture = Picture(*board);
    const BoardGeometry geometry(*board);
    const GridPairSearch search(geometry.rows(), geometry.columns(), picture);
    // A negative index means the tile is on no cell. Equality of pictures is not checked here, so
    // callers compare the IDs themselves.
    auto linkable = [&](KuvoItem* a, KuvoItem* b) {
        const int ca = CellIndex(*board, *a), cb = CellIndex(*board, *b);
        return ca >= 0 && cb >= 0 && ca != cb && search.Linkable(ca, cb);
    };
    // Mostly pairs that link, often pairs of one picture that may not, sometimes any two.
    KuvoItem* a = nullptr;
    KuvoItem* b = nullptr;
    // Below 60 the pairs must share a picture and link; from 60 to 84 sharing a picture is enough;
    // from 85 any two tiles are taken. An empty pair list also falls back to any two.
    const int kind = Below(100);
    std::vector<std::pair<KuvoItem*, KuvoItem*>> pairs;
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            if (tiles[i]->ID == tiles[j]->ID && (kind >= 60 || linkable(tiles[i], tiles[j])))
                pairs.emplace_back(tiles[i], tiles[j]);
    if (kind < 85 && !pairs.empty()) {
        std::tie(a, b) = pairs[static_cast<size_t>(Below(static_cast<int>(pairs.size())))];
        // The loops above put the tile earlier in the list first, so the swap lets the taps come
        // in either order.
        if (Below(2)) std::swap(a, b);
    } else {
        a = tiles[static_cast<size_t>(Below(static_cast<int>(tiles.size())))];
        // This ends because fewer than two tiles returned earlier, so a different one can be
        // drawn.
        do b = tiles[static_cast<size_t>(Below(static_cast<int>(tiles.size())))];
        while (b == a);
    }
    // Worked out for every choice, since two tiles drawn at random may happen to link.
    const bool expectLink = a->ID == b->ID && linkable(a, b);
    GameManager* gm = GameManager::Instance.get();
    // A tile already selected would make the first tap act as a second one, and a pause, a panel
    // or moving tiles could swallow a tap. In those cases a refusal says nothing about the link
    // rule.
    bool judged = gm && gm->State == State::Playing && pl::Time::timeScale() == 1 && !PanelOpen() &&
                  Settled(*board) && !board->startItem;
    actionText_ = "pair tap " + CellText(*board, *a) + " " + CellText(*board, *b) + " pictures " +
                  std::to_string(a->ID) + "/" + std::to_string(b->ID) + (expectLink ? ", linkable" : ", not linkable");
    const pl::Ref<KuvoItem> first(a), second(b);
    const pl::Ref<HandleGameplay> boardRef(board);
    const pl::Ref<GameManager> gmRef(gm);
    // The board and the game are the same ones still, not new ones at the same address.
    auto same = [&] { return boardRef && boardRef.get() == HandleGameplay::Instance.get() && gmRef && gmRef.get() == GameManager::Instance.get(); };
    // Read before the first tap, because b may be gone after it.
    const pl::Vec2 posB = b->gameObject()->position().xy();
    // Only the references are read after a tap: the tap may end the scene.
    const bool lockedA = a->isLocked(), lockedB = b->isLocked();
    Tap(a->gameObject()->position().xy());
    // The order matters: same() has to hold before board and gm are dereferenced. The first tap
    // counts only if it left a as the selected tile.
    judged = judged && first && second && same() && board->startItem == first.get() && !PanelOpen() &&
             gm->State == State::Playing;
    // Taken between the taps, so only the second tap can account for a rise.
    const int comboBefore = judged ? gm->Combo : 0;
    Tap(posB);
    // The second tap may have ended the scene, so the raw pointers are checked once more before
    // use.
    if (!judged || !same()) return;
    ++figures_.judgedTaps;
    // A link takes both tiles off the board, or unlocks them, and raises the combo.
    auto acted = [&](const pl::Ref<KuvoItem>& t, bool wasLocked) {
        if (!t) return true;
        const auto& list = board->kuvoItems;
        const bool onList = std::find(list.begin(), list.end(), t) != list.end();
        return !onList || t->isLocked() != wasLocked;
    };
    // Either sign is enough: both tiles acted on, or the combo exactly one higher, such as 3
    // before the second tap and 4 after.
    const bool linked = (acted(first, lockedA) && acted(second, lockedB)) ||
                        gm->Combo == comboBefore + 1;
    if (linked) ++figures_.linksMade;
    else ++figures_.linksRefused;
    if (expectLink && !linked) Violate("a link the grid search finds was refused");
    if (!expectLink && linked) Violate("a link the grid search does not find was accepted");
}

void Storm::TapButton() {
    pl::Scene* scene = runner_.engine().activeScene();
    // With no active scene a frame still runs, so the engine can move on.
    if (!scene) return Frame();
    const std::vector<pl::Widget*> reachable = ReachableButtons(true);
    if (reachable.empty()) return TapScreenPoint();
    pl::Widget* w = reachable[static_cast<size_t>(Below(static_cast<int>(reachable.size())))];
    // The names are read before the tap, which may destroy the widget or its scene.
    actionText_ = "tap button " + w->gameObject()->name + " in " + scene->name();
    Tap(w->WorldCenter());
}

void Storm::TapCell() {
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!board) return TapScreenPoint();
    const BoardGeometry geometry(*board);
    // Both coordinates reach one cell beyond the board on each side: with 8 rows, Below(10) - 1
    // runs from -1 to 8.
    const Cell cell{Below(geometry.rows() + 2) - 1, Below(geometry.columns() + 2) - 1};
    actionText_ = "tap cell (" + std::to_string(cell.row) + "," + std::to_string(cell.col) + ")";
    Tap(geometry.World(cell));
}

void Storm::TapScreenPoint() {
    const pl::Vec2 screen{Between(0, static_cast<float>(pl::Screen::width())),
                          Between(0, static_cast<float>(pl::Screen::height()))};
    actionText_ = "tap screen point " + std::to_string(screen.x) + " " + std::to_string(screen.y);
    Tap(pl::Camera::ScreenToWorld(screen));
}

void Storm::PressKey() {
    // Gives 1 to Count - 1, leaving out the value 0 and Count itself, which is no key.
    const pl::Key key = static_cast<pl::Key>(1 + Below(static_cast<int>(pl::Key::Count) - 1));
    actionText_ = "key " + std::to_string(static_cast<int>(key));
    // Unlike a tap, the key stays down for one full frame and is released in the next.
    pl::Input::SetKey(key, true);
    Frame();
    pl::Input::SetKey(key, false);
    Frame();
}

void Storm::ResizeWindow() {
    static constexpr int kSizes[][2] = {{1, 1},       {5000, 1},   {1, 5000},   {1080, 1920}, {720, 1600},
                                        {1280, 720},  {2400, 1080}, {800, 600}, {1080, 2400}};
    int w = 1920, h = 1080;
    // Picks 0 to 8 index kSizes, 9 draws any size up to 4000 a side, and 10 and 11 keep 1920x1080.
    // The limit of 9 must follow the number of rows in the table.
    const int pick = Below(12);
    if (pick < 9) {
        w = kSizes[pick][0];
        h = kSizes[pick][1];
    } else if (pick == 9) {
        w = 1 + Below(4000);
        h = 1 + Below(4000);
    }
    actionText_ = "window " + std::to_string(w) + "x" + std::to_string(h);
    runner_.SetScreenSize(w, h);
    Frame();
}

void Storm::Drag() {
    pl::Vec2 at{Between(0, static_cast<float>(pl::Screen::width())), Between(0, static_cast<float>(pl::Screen::height()))};
    const pl::Vec2 step{Between(-60, 60), Between(-60, 60)};
    const int frames = 3 + Below(25);
    actionText_ = "drag " + std::to_string(frames) + " frames";
    for (int i = 0; i < frames; ++i) {
        pl::Input::SetPointer(at, true);
        Frame();
        // The position is not clamped, so a drag may leave the screen: 27 frames at 60 a step
        // cover up to 1620 on an axis. The release then comes one step past the last pressed
        // point.
        at = {at.x + step.x, at.y + step.y};
    }
    pl::Input::SetPointer(at, false);
    Frame();
}

void Storm::Wait(float seconds) {
    actionText_ = "wait " + std::to_string(seconds) + " s";
    // Time is counted in simulated frames, not by the clock. Any positive wait runs at least one
    // frame, and frameTime must be above zero for the loop to end.
    for (float t = 0; t < seconds; t += runner_.frameTime) Frame();
}

void Storm::JumpScene() {
    pl::Engine& engine = runner_.engine();
    // Half the jumps go straight into play, in a random mode (an unknown one included).
    const int index = Below(2) ? engine.SceneIndex("play") : Below(engine.sceneCountInBuildSettings());
    // Set before LoadScene, so the mode is in place by the time the new scene starts.
    GlobalValue::gameMode = static_cast<KuvoGame::GameMode>(Below(8));
    actionText_ = "jump to scene " + engine.SceneName(index) + " in mode " +
                  std::to_string(static_cast<int>(GlobalValue::gameMode));
    engine.LoadScene(index);
    Frame();
}

void Storm::PauseAndTap() {
    actionText_ = "pause, then taps";
    pl::Input::SetKey(pl::Key::Escape, true);
    Frame();
    pl::Input::SetKey(pl::Key::Escape, false);
    Frame();
    // Each TapCell replaces actionText_, so the pause text covers only the two Escape frames.
    for (int i = 0, n = 1 + Below(3); i < n; ++i) TapCell();
}

}  // namespace pairlink

#include "tools/sim/PlayBot.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "board/model/LinkSearch.h"
#include "game/GUI_Success.h"
#include "game/GameManager.h"
#include "game/GlobalValue.h"
#include "game/UI_StarsManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "scenes/BuildList.h"
#include "scenes/LevelFile.h"
#include "screens/MenuManager.h"

namespace pairlink::sim {
namespace {

using State = GameManager::GameState;

bool Shown(const pl::Ref<pl::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

pl::Vec2 Centre(const KuvoItem* k) {
    if (auto* w = k->GetComponent<pl::Widget>()) return w->WorldCenter();
    return k->gameObject()->position().xy();
}

// A pair the player can link now, found by the board model's hint search. The first tile
// returned is the partner the search reached, so tapping it first and the searching tile
// second lets the move-mode search start from the same tile.
bool FindPair(HandleGameplay& board, KuvoItem*& first, KuvoItem*& second) {
    const std::optional<Link> hint = FindHint(board.model);
    if (!hint) return false;
    second = board.TileOf(hint->from);
    first = board.TileOf(hint->to);
    return first && second && first->gameObject()->activeInHierarchy() && second->gameObject()->activeInHierarchy();
}

// The stars the player is shown: the success panel's lit stars, or the bar's count when the
// mode's last level opens the win panel instead.
int StarsShown(pl::Scene& scene) {
    if (auto* panel = scene.FindObjectOfType<GUI_Success>()) {
        int lit = 0;
        for (auto* star : {panel->Star1.get(), panel->Star2.get(), panel->Star3.get()})
            if (star && star->color == panel->colorEnable) ++lit;
        return lit;
    }
    auto* bar = scene.FindObjectOfType<UI_StarsManager>();
    return bar ? bar->numberStar : 0;
}

}  // namespace

std::string PlayResult::Json() const {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "{\"mode\": \"%s\", \"level\": %d, \"outcome\": \"%s\", \"score\": %d, \"stars\": %d, "
                  "\"links\": %d, \"hints\": %d, \"swaps\": %d, \"time\": %.1f, \"limit\": %g}",
                  mode.c_str(), level, won ? "won" : "lost", score, stars, links, hints, swaps, time, limit);
    return buf;
}

bool PlayBot::StartLevel(float maxSeconds) {
    auto menuReady = [] {
        MenuManager* menu = MenuManager::Instance.get();
        return menu && Shown(menu->GUI_StartUI);
    };
    if (!runner_.StepUntil(menuReady, maxSeconds) || !runner_.TapObject("PlayButton")) return false;
    GameManager* gm = GameManager::Instance.get();
    return gm && gm->State == State::Playing;
}

PlayResult PlayBot::PlayToEnd(float pace, float maxSeconds) {
    PlayResult r;
    GameManager* gm = GameManager::Instance.get();
    if (!gm || gm->State != State::Playing) {
        r.ending = "stuck";
        return r;
    }
    r.level = gm->CurrentLevel;
    const int hintsAtStart = gm->HintLeft;
    r.limit = gm->Timer;

    const float frame = runner_.frameTime;
    float played = 0;
    auto wait = [&](float seconds) {
        // A player's pause; the level may end in it.
        for (float t = 0; t < seconds && gm->State == State::Playing; t += frame) {
            runner_.Step();
            played += frame;
            r.longestGap = std::max(r.longestGap, gm->time);
        }
    };
    auto tap = [&](KuvoItem* k) {
        runner_.TapWorld(Centre(k));
        played += frame;
    };

    while (played < maxSeconds && gm->State == State::Playing) {
        MenuManager* menu = MenuManager::Instance.get();
        HandleGameplay* board = HandleGameplay::Instance.get();
        if (!menu || !board) break;
        if (Shown(menu->GUI_OutOfSwap)) {
            r.ending = "mistake";  // the NoMistake panel: the round is over for the player
            break;
        }
        if (Shown(menu->GUI_VIDEOADS)) {
            // Few swaps left: the video offer opens after a swap. This player declines it.
            if (!runner_.TapObject("VideoCloseButton")) break;
            played += frame;
            wait(pace);
            continue;
        }
        if (Shown(menu->GUI_CantLinkItems)) {
            if (!runner_.TapObject("CantLinkSwapButton")) break;
            played += frame;
            ++r.swaps;
            wait(pace);
            continue;
        }
        KuvoItem *first = nullptr, *second = nullptr;
        if (!FindPair(*board, first, second)) {
            wait(frame);  // the dead-board check answers within a second
            continue;
        }
        board->Points.clear();
        tap(first);
        if (gm->State == State::Playing) tap(second);
        if (!board->Points.empty()) ++r.links;
        else ++r.misses;
        wait(pace);
    }

    if (gm->State == State::GameSuccess) {
        r.won = true;
        runner_.StepSeconds(1);  // the last tiles are scored just after the success
    } else if (r.ending.empty()) {
        r.ending = gm->State == State::GameOver ? (gm->SwapLeft <= 0 && gm->time < gm->Timer ? "swaps" : "time")
                                                : "stuck";
    }
    r.time = played;
    r.score = gm->Score;
    r.hints = hintsAtStart - gm->HintLeft;
    r.stars = r.won ? StarsShown(runner_.scene()) : 0;
    return r;
}

PlayResult PlayBot::Play(const PlayOptions& o) {
    pl::HeadlessRunner runner(o.seed);
    runner.SetDrawListEnabled(false);  // nobody looks at the bot's frames
    RegisterScenes(runner.engine());
    // A player who reached this level, holding the mode's full allowance.
    LevelLoad levels = LevelFile::LoadAll();
    if (const ModeLevels* m = levels.levels.ForMode(o.mode); m && o.level > 1) {
        GlobalValue::Reach(m->GameModeName, o.level);
        GlobalValue::HINT(m->GameModeName, m->Hint);
        GlobalValue::SWAP(m->GameModeName, m->Swap);
    }
    GlobalValue::Mode(o.mode);
    runner.Load("play");

    PlayBot bot(runner);
    PlayResult r;
    if (bot.StartLevel()) r = bot.PlayToEnd(o.pace, o.maxSeconds);
    else r.ending = "stuck";
    r.mode = KuvoGame::ToString(o.mode);
    r.level = o.level;
    return r;
}

ModeRun PlayBot::PlayMode(const PlayOptions& o) {
    pl::HeadlessRunner runner(o.seed);
    runner.SetDrawListEnabled(false);  // nobody looks at the bot's frames
    RegisterScenes(runner.engine());
    GlobalValue::Mode(o.mode);
    runner.Load("play");
    PlayBot bot(runner);
    ModeRun run;
    for (;;) {
        PlayResult r;
        if (bot.StartLevel()) r = bot.PlayToEnd(o.pace, o.maxSeconds);
        else r.ending = "stuck";
        GameManager* gm = GameManager::Instance.get();
        run.lastLevel = gm ? gm->CurrentLevel : run.lastLevel;
        run.swapsLeft = gm ? gm->SwapLeft : 0;
        run.score = r.score;
        MenuManager* menu = MenuManager::Instance.get();
        if (!r.won || !menu) {
            run.ending = r.ending;
            return run;
        }
        if (Shown(menu->GUI_WIN)) {
            run.completed = true;
            return run;
        }
        if (!runner.TapObject("NextButton")) {
            run.ending = "stuck";
            return run;
        }
        runner.Step();  // the play scene reloads with the next level
    }
}

}  // namespace pairlink::sim

#pragma once
#include "game/GameScreens.h"
#include "game/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace pl

namespace pairlink {

// The heads-up display of the play scene: level, scores, hints and swaps left and the level
// clock; it shows the combo widget, warns when time runs short (the game itself ends the
// level when the time is up), and carries the hint and swap buttons.
class GameManager;

class GUI_UI : public pl::Component, public IListener, public IGameHud {
public:
    // Designer-set widgets.
    pl::Ref<pl::Text> level, bestScore, score, hint, swap, timer;
    pl::Ref<pl::GameObject> timerBar;  // its horizontal scale is the share of time left
    pl::Ref<pl::GameObject> Combo;     // the combo widget, shown while a combo of 2 or more runs
    // The hint and swap buttons fade while their count is spent, so an empty one reads as off.
    pl::Ref<pl::CanvasGroup> hintButton, swapButton;

    static constexpr float kSpentAlpha = 0.45f;

    float time = 0;  // the game's elapsed time, copied while playing

    static constexpr int kTimerWarning = 3;  // seconds left below which the warning loops
    // Designer-set: from this many seconds left the clock turns lowTimeColor and pulses.
    int lowTime = 10;
    pl::Color lowTimeColor = pl::Color::rgb(0xE03131);

    void Hint();
    void Swap();

    void Start() override;
    void Update() override;

    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override;

private:
    // Shows the level clock and its bar; returns the whole seconds left.
    int ShowClock(const GameManager& gm);
    // In the last seconds the clock turns red and beats once a second.
    void ShowLowTime(int remaining);
    pl::Color timerColor_;
    float pulse_ = 0;
};

}  // namespace pairlink

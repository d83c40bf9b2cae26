#pragma once
#include <cstddef>
#include <optional>

#include "game/IListener.h"
#include "game/SavedLevel.h"
#include "platform/core/Component.h"

namespace pairlink {

// Keeps the level in play in the store, so that it survives the app being killed: after
// every link, swap and hint (whatever changes the board or the counters), every few seconds
// of play, on pause and when the window is hidden or closed. A win is written the moment it
// happens; a lost level is cleared. On the play scene's game controller.
class LevelKeeper : public pl::Component, public IListener {
public:
    // Seconds of play after which the clock alone is written again.
    float clockInterval = 5;

    // A level continued from the store: what can only be set once the game has started
    // (the level clock and the star bar).
    std::optional<SavedLevelState> continued;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void IPlay() override {}
    void ISuccess() override;
    void IPause() override { Keep(); }
    void IUnPause() override {}
    void IGameOver() override;

    // Writes the level as it stands, if it is being played.
    void Keep();

private:
    void KeepWin();
    size_t Fingerprint() const;
    int suspendHandler_ = 0;
    size_t last_ = 0;
    float lastClock_ = 0;
    bool over_ = false;
    std::optional<int> winScore_;
};

}  // namespace pairlink

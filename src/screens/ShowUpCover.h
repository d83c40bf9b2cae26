#pragma once
#include "game/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace pairlink {

// An invisible cover over the board and the HUD while the tiles show up: it takes every tap,
// as an open panel does, so nothing on the board or the HUD acts before the player presses
// play. It steps aside when the game starts.
class ShowUpCover : public pl::Component, public IListener {
public:
    void IPlay() override { gameObject()->SetActive(false); }
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}
};

}  // namespace pairlink

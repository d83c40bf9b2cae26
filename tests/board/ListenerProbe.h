/*
 * Keeps the names of the game's notifications in the order they arrive, so tests can count how
 * often one was sent.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/IListener.h"
#include "platform/core/Component.h"

namespace pairlink::testing {

// Records every notification it hears, and the score when the level is cleared.
class ListenerProbe : public pl::Component, public IListener {
public:
    std::vector<std::string> calls;
    int scoreAtSuccess = -1;
    void IPlay() override { calls.push_back("IPlay"); }
    void ISuccess() override {
        calls.push_back("ISuccess");
        // Once a score of 0 or more is stored, a repeated success is still counted in calls but no
        // longer changes it.
        if (scoreAtSuccess < 0) scoreAtSuccess = GameManager::Instance->Score;
    }
    void IPause() override { calls.push_back("IPause"); }
    void IUnPause() override { calls.push_back("IUnPause"); }
    void IGameOver() override { calls.push_back("IGameOver"); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
};

}  // namespace pairlink::testing

#pragma once
#include <climits>

#include "game/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl {
class GameObject;
class Image;
}  // namespace pl

namespace pairlink {

// The star bar of the HUD: fills with the points earned in this level against a target of
// `hard` points per tile, lights one, two and three stars at 30 %, 65 % and 98 %, and adds
// swaps once when the third star lights.
class UI_StarsManager : public pl::Component, public IListener {
public:
    // Designer-set.
    int swapRewardIf3Stars = 1;
    int hard = 15;
    pl::Ref<pl::Image> Star1, Star2, Star3;
    pl::Color colorDisable{0.45f, 0.42f, 0.40f, 1};
    pl::Color colorEnable = pl::Color::white();
    pl::Ref<pl::GameObject> StarBar;  // its horizontal scale is the fraction reached
    float speed = 10;                 // per second

    bool is3Stars = false;
    int numberStar = 0;
    int maxPoint = INT_MAX;  // the level's target; practically no target until the game starts
    float percent = 0;
    int offet = 0;           // the score when the game started

    void Start() override;
    void Update() override;
    // A level continued from the store: the bar, its target and the stars lit as they were.
    void Restore(int scoreAtStart, int target, float fill, int stars, bool threeStars);

    void IPlay() override;
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

    static constexpr float kOneStar = 0.30f, kTwoStars = 0.65f, kThreeStars = 0.98f;

private:
    void CheckStar();
    void Light(pl::Image* star);
};

}  // namespace pairlink

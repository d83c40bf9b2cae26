#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/model/LinkSearch.h"
#include "board/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace pl {
class Animator;
class GameObject;
class Image;
}  // namespace pl

namespace pairlink {

class HandleGameplay;

// One tile of the board: its picture, its lock and explosion marks, its picked look, and
// the link search that starts from it.
class KuvoItem : public pl::Component, public IListener {
public:
    int32_t ID = 0;
    pl::Sprite spriteX;
    pl::Ref<pl::Image> itemImage;
    pl::Ref<pl::Image> imageBox;
    pl::Sprite normalSprite;
    pl::Sprite pickedSprite;
    pl::Ref<pl::GameObject> pickedEffect;
    pl::Ref<pl::GameObject> correctEffect;
    pl::Ref<pl::GameObject> explosionObject;  // active: the tile carries the explosion mark
    pl::Ref<pl::GameObject> lockedObj;        // active: the tile is locked
    pl::Template UnlockFX;
    pl::Template ExplodeFX;  // designer-set: shown where an explosion takes the tile away
    std::vector<pl::Vec2> Line1;
    std::vector<pl::Vec2> Line2;
    int32_t pointLine1 = 0;
    int32_t pointLine2 = 0;
    pl::Vec2 point1;
    pl::Vec2 point2;
    pl::Ref<pl::Animator> anim;
    int32_t tileIndex = -1;  // this tile in the board's model

    bool isLocked() const;
    bool isExplosion() const;

    void Init(const pl::Sprite& sprite, int32_t id, bool isLocked, bool isExplosion);
    void ShowUp();
    void ResetAnim();

    // Selection and removal.
    void Pick();
    void Picked();
    void UnPicked();
    void Correct(bool force);
    void DisableAnimator();

    // Link search: move mode from the second tapped tile to the board's start item.
    void CheckCollide();
    // Pair test: whether some tile of the same picture can be linked with this one now.
    bool CheckHint(bool isSearch);
    void SetHint();
    // Shakes the tile and flashes it red through its controller ("wrong"): a wrong pick.
    void ShowWrong();
    // The directions a move-mode search tries, in order, for the start item at this offset.
    static std::vector<pl::Vec2> MoveDirections(pl::Vec2 toStart);

    // Gravity.
    void MoveNewPosition(pl::Vec3 pos);

    void Awake() override;
    void Start() override;
    bool OnMessage(std::string_view operation) override;

    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

private:
    void Correct(int numberLine);
    // The search whose first segment runs in this direction, asked of the board's model;
    // its turns and later segments are the model's.
    bool CheckLine1(pl::Vec2 direction, bool checkHint, bool isSearch);
    // Hands a found link on: marks it (hint mode) or resolves it (move mode).
    bool Linked(const Link& link, bool checkHint, bool isSearch);
    void WrongLinkReaction(KuvoItem* start);
    pl::Vec2 Center() const;
};

}  // namespace pairlink

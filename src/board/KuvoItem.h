#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/IListener.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace pl {
class Animator;
class GameObject;
class Image;
struct RaycastHit2D;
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
    bool CheckLine1(pl::Vec2 direction, bool checkHint, bool isSearch);
    bool CheckLine2(pl::Vec2 direction, bool checkHint, bool isSearch);
    bool CheckLine3(pl::Vec2 direction, bool checkHint, bool isSearch);
    // Free cells from origin along direction, up to the tile hit or just past the board's edge.
    int32_t FreeCells(pl::Vec2 origin, pl::Vec2 direction, const pl::RaycastHit2D& hit) const;
    // The tile the hit makes a partner of this one, or nullptr.
    KuvoItem* Partner(const pl::RaycastHit2D& hit, bool checkHint) const;
    // Hands a found link on: marks it (hint mode) or resolves it (move mode).
    bool Linked(KuvoItem* partner, int32_t segments, bool checkHint, bool isSearch);
    void WrongLinkReaction(KuvoItem* start);
    pl::Vec2 Center() const;
};

}  // namespace pairlink

/*
 * Turns taps on a tile into selection, link or refusal, and carries the tile through its looks
 * until it is destroyed. The first tap stores the tile as the board's startItem; a second tap on a
 * tile with an equal ID runs the path search, which ends in the two Correct overloads or in
 * WrongLinkReaction. Picture, lock and removal changes are also passed to the board's model, which
 * the searches read. Leaving takes two stages: Correct(bool) takes the tile off the board at once,
 * and DisableAnimator later destroys its object.
 */
#include "board/KuvoItem.h"

#include "board/BoardEvents.h"
#include "board/HandleGameplay.h"
#include "board/Moving.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pairlink {
namespace {
// An unset or dead handle is skipped, so a tile may lack any of its effect objects.
void Show(const pl::Ref<pl::GameObject>& obj, bool on) {
    if (pl::GameObject* o = obj.get()) o->SetActive(on);
}
bool ActiveInScene(const pl::Ref<pl::GameObject>& obj) {
    pl::GameObject* o = obj.get();
    return o && o->activeInHierarchy();
}
}  // namespace

void KuvoItem::Awake() { anim = GetComponent<pl::Animator>(); }

void KuvoItem::Start() {
    Line1.clear();
    Line2.clear();
    if (pl::Image* box = imageBox.get()) box->sprite = normalSprite;
    Show(pickedEffect, false);
    Show(correctEffect, false);
}

bool KuvoItem::OnMessage(std::string_view operation) {
    if (operation != "DisableAnimator") return false;
    DisableAnimator();
    return true;
}

// The tile keeps no flag of its own: the mark object being active is the lock state, so code that
// toggles it must update the model too.
bool KuvoItem::isLocked() const { return ActiveInScene(lockedObj); }
bool KuvoItem::isExplosion() const { return ActiveInScene(explosionObject); }

pl::Vec2 KuvoItem::Center() const { return gameObject()->position().xy(); }

void KuvoItem::Init(const pl::Sprite& sprite, int32_t id, bool locked, bool explosion) {
    if (pl::Image* img = itemImage.get()) img->sprite = sprite;
    ID = id;
    spriteX = sprite;
    Show(lockedObj, locked);
    Show(explosionObject, explosion);
    HandleGameplay* board = HandleGameplay::Instance.get();
    // The model is written only when the board maps this index back to this very tile; otherwise,
    // as with the initial index of -1, just the tile's own look and ID change.
    if (board && tileIndex >= 0 && tileIndex < board->model.tileCount() && board->TileOf(tileIndex) == this)
        board->model.SetContent(tileIndex, {id, board->PictureOf(sprite), locked, explosion});
}

void KuvoItem::ShowUp() {
    if (pl::Animator* a = anim.get()) a->SetTrigger("showup");
}

void KuvoItem::ResetAnim() {
    if (pl::Animator* a = anim.get()) {
        a->SetTrigger("reset");
        a->SetBool("ispicked", false);
    }
}

void KuvoItem::SetHint() {
    if (pl::Animator* a = anim.get()) a->SetTrigger("hint");
}

void KuvoItem::Picked() {
    if (pl::Animator* a = anim.get()) a->SetBool("ispicked", true);
    if (pl::Image* box = imageBox.get()) box->sprite = pickedSprite;
    Show(pickedEffect, true);
}

void KuvoItem::UnPicked() {
    if (pl::Animator* a = anim.get()) a->SetBool("ispicked", false);
    if (pl::Image* box = imageBox.get()) box->sprite = normalSprite;
    Show(pickedEffect, false);
}

void KuvoItem::ShowWrong() {
    if (pl::Animator* a = anim.get()) a->SetTrigger("wrong");
}

// Leaves the board's startItem set; Pick clears it after this returns.
void KuvoItem::WrongLinkReaction(KuvoItem* start) {
    if (start) start->UnPicked();
    UnPicked();
    if (start) start->ShowWrong();
    ShowWrong();
    if (IBoardEvents* e = IBoardEvents::Current()) {
        e->LinkRefused(false);
        e->PlaySound(BoardSound::Wrong);
    }
}

void KuvoItem::Pick() {
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!board) return;
    KuvoItem* start = board->startItem.get();
    if (!start) {
        board->startItem = this;
        Picked();
        if (IBoardEvents* e = IBoardEvents::Current()) e->PlaySound(BoardSound::Pick);
        return;
    }
    if (start == this) {
        // Tapping the selected tile again cancels it, and counts as a wrong link.
        start->UnPicked();
        UnPicked();
        ShowWrong();
        board->startItem = nullptr;
        if (IBoardEvents* e = IBoardEvents::Current()) {
            e->LinkRefused(true);
            e->PlaySound(BoardSound::Wrong);
        }
        return;
    }
    // Equal IDs only earn a search: CheckCollide still refuses the link if no path is found.
    if (start->ID == ID) CheckCollide();
    else WrongLinkReaction(start);
    if (pl::Animator* a = anim.get()) a->SetBool("ispicked", false);
    // Cleared last, because CheckCollide and Correct(int) read the start item from the board.
    board->startItem = nullptr;
}

// Needs a start item, and point1 and point2 already filled by Linked. An int argument selects this
// overload, a bool the removal below.
void KuvoItem::Correct(int numberLine) {
    HandleGameplay* board = HandleGameplay::Instance.get();
    KuvoItem* start = board->startItem.get();
    if (IBoardEvents* e = IBoardEvents::Current()) e->PlaySound(BoardSound::Correct);
    board->Points.clear();
    // The check waits a second before it looks, so it sees the board after both tiles below are
    // handled.
    board->StartCoroutine(board->CheckAvailableItemCo());
    // The path runs between the cells the tiles hold (a sliding tile holds where it goes).
    board->Points.push_back(board->CellWorld(board->model.tile(tileIndex).cell));
    // Corners are added by segment count, as point1 and point2 can hold values from an earlier
    // search. With three segments the path has four points: this cell, point1, point2, the start's
    // cell.
    if (numberLine >= 2) board->Points.push_back(point1);
    if (numberLine >= 3) board->Points.push_back(point2);
    board->Points.push_back(board->CellWorld(board->model.tile(start->tileIndex).cell));
    board->numberLine = numberLine;
    // The effect draws the path as soon as it exists, so the path comes first.
    if (board->LineEffect) board->LineEffect.Instantiate(nullptr, {0, 0, 0}, 0);
    start->Correct(false);
    Correct(false);
}

// Without force a locked tile spends the link on its lock and stays, so a locked explosion tile
// needs a second link to go off. With force the lock is ignored.
void KuvoItem::Correct(bool force) {
    if (!force && isLocked()) {
        if (UnlockFX) UnlockFX.Instantiate(nullptr, gameObject()->position(), 0);
        if (IBoardEvents* e = IBoardEvents::Current()) e->PlaySound(BoardSound::Unlock);
        Show(lockedObj, false);
        if (HandleGameplay* board = HandleGameplay::Instance.get(); board && tileIndex >= 0) board->model.Unlock(tileIndex);
        ResetAnim();
        UnPicked();
        return;
    }
    HandleGameplay* board = HandleGameplay::Instance.get();
    // Erases the tile from kuvoItems, so a caller looping over that list must use a copy, as
    // ClearLoneTiles does. It also precedes CheckExplosion, which then searches a model without
    // this tile.
    if (board) board->RemoveKuvo(this);
    // A tile taken by an explosion leaves with a burst of its own instead of the link's glow.
    Show(correctEffect, !force);
    Picked();
    if (force) {
        // Picked has just switched this effect on.
        Show(pickedEffect, false);
        if (ExplodeFX) ExplodeFX.Instantiate(nullptr, gameObject()->position(), 0);
    }
    if (pl::Animator* a = anim.get()) a->SetTrigger("correct");
    // Reached once per tile that leaves: linking a locked tile with an unlocked one shows points
    // once, not twice.
    if (IBoardEvents* e = IBoardEvents::Current()) e->ShowPoints(Center());
    // The object lives on until DisableAnimator, so its collider is switched off now.
    if (auto* collider = GetComponent<pl::BoxCollider2D>()) collider->SetEnabled(false);
    if (board && isExplosion()) board->CheckExplosion(ID, gameObject()->position());
    // Hint and swap loops skip tiles that are not enabled.
    SetEnabled(false);
}

void KuvoItem::DisableAnimator() {
    if (pl::Animator* a = anim.get()) a->SetEnabled(false);
    if (auto* button = GetComponent<pl::Button>()) button->SetEnabled(false);
    UnPicked();
    Show(pickedEffect, false);
    Show(correctEffect, false);
    if (HandleGameplay* board = HandleGameplay::Instance.get()) {
        // Another tile leaving ends the hint's highlighting; a hinted tile leaving keeps it.
        if (board->hint1 && board->hint1 != this && board->hint2 && board->hint2 != this) {
            board->hint1->ResetAnim();
            board->hint1 = nullptr;
            board->hint2->ResetAnim();
            board->hint2 = nullptr;
        }
    }
    gameObject()->scene()->Destroy(gameObject());
}

// Only sets the goal and wakes the mover, so repeated calls from gravity with an unchanged cell
// are harmless; a tile without a mover stays put.
void KuvoItem::MoveNewPosition(pl::Vec3 pos) {
    if (auto* mover = GetComponent<Moving>()) {
        mover->targetPos = pos;
        mover->SetEnabled(true);
    }
}

}  // namespace pairlink

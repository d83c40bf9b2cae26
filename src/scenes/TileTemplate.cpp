/*
 * Builds the templates for a board's tiles, its empty cells and the two particle bursts. Each
 * function returns a template whose lambda fills a fresh root object, with sizes derived from the
 * cell edge so a tile scales as a whole. The tile builder creates the image layers first, then the
 * collider, animator and mover, and then wires these layers and the effect templates into
 * KuvoItem, which the button calls on a tap. The animation triggers are matched by name, so the
 * strings here must agree with the code that fires them.
 */
#include "scenes/TileTemplate.h"

#include "board/KuvoItem.h"
#include "board/Moving.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/ParticleAutoDestroy.h"

namespace pairlink {
namespace {

// Adds a square image as a child of the tile. The layers are created one after another under the
// same parent, and none of them takes ray casts.
pl::Image* Layer(pl::GameObject& parent, const char* name, const char* sprite, float edge, pl::Color color = pl::Color::white()) {
    pl::GameObject* obj = parent.scene()->CreateObject(name, &parent);
    auto* img = obj->AddComponent<pl::Image>();
    img->sprite = sprite;
    img->size = {edge, edge};
    img->color = color;
    img->raycastTarget = false;  // the tile's frame takes the tap
    return img;
}

// A curve left at its default is empty, meaning the clip does not drive that property. Curve keys
// are pairs of time in seconds and value.
pl::AnimClip Clip(const char* name, float length, pl::Curve scale, pl::Curve alpha = {}, pl::Curve rotation = {}) {
    pl::AnimClip c;
    c.name = name;
    c.length = length;
    c.scale = std::move(scale);
    c.alpha = std::move(alpha);
    c.rotation = std::move(rotation);
    return c;
}

void AddClips(pl::Animator& anim, float edge) {
    // Hidden until it shows up.
    anim.restScale = 0;
    anim.restAlpha = 0;
    // The tile overshoots to 1.12 at 0.2 s and settles at 1, while the alpha is already full at
    // 0.15 s, so the overshoot is seen on an opaque tile.
    anim.AddTrigger("showup", Clip("showup", 0.3f, {{{0, 0}, {0.2f, 1.12f}, {0.3f, 1}}}, {{{0, 0}, {0.15f, 1}}}));
    // Starts and ends at scale 1, so the loop repeats without a jump.
    pl::AnimClip picked = Clip("ispicked", 0.8f, {{{0, 1}, {0.4f, 1.08f}, {0.8f, 1}}});
    picked.loop = true;
    anim.AddBool("ispicked", picked);
    // A hinted pair keeps wiggling, with a rest between wiggles, until "reset", "swap" or
    // "correct" takes over: a single wiggle is easily missed.
    pl::AnimClip hint = Clip("hint", 1.2f, {{{0, 1}, {1.2f, 1}}}, {},
                             {{{0, 0}, {0.1f, 12}, {0.2f, -12}, {0.3f, 9}, {0.4f, -9}, {0.5f, 4}, {0.6f, 0}, {1.2f, 0}}});
    hint.loop = true;
    anim.AddTrigger("hint", hint);
    // A flip: only the scale, so a tile that has not shown up yet stays hidden.
    anim.AddTrigger("swap", Clip("swap", 0.3f, {{{0, 1}, {0.15f, 0}, {0.3f, 1}}}));
    // Swells to 1.15 in the first 0.1 s, then shrinks to nothing by 0.35 s while fading over the
    // whole clip. The event at the end is found by its name, so keep the string in step with its
    // handler.
    pl::AnimClip correct = Clip("correct", 0.35f, {{{0, 1}, {0.1f, 1.15f}, {0.35f, 0}}}, {{{0, 1}, {0.35f, 0}}});
    correct.endEvent = "DisableAnimator";
    anim.AddTrigger("correct", correct);
    // Single keys hold scale 1, full alpha and no rotation, which undoes whatever pose another
    // clip left, such as a tile tilted in the middle of a hint.
    anim.AddTrigger("reset", Clip("reset", 0.05f, {{{0, 1}}}, {{{0, 1}}}, {{{0, 0}}}));
    // A wrong pick: a short shake and a red flash, so that it shows on a muted phone too.
    pl::AnimClip wrong = Clip("wrong", 0.4f, {{{0, 1}, {0.4f, 1}}}, {{{0, 1}}}, {{{0, 0}}});
    // The shake scales with the tile. For an edge of 100 the offsets run 12, -12, 12, -7.2, 3.6
    // and back to 0 at 0.3 s, while the flash fades on until 0.4 s.
    const float a = edge * 0.12f;
    wrong.offsetX = {{{0, 0}, {0.05f, a}, {0.1f, -a}, {0.15f, a}, {0.2f, -a * 0.6f}, {0.25f, a * 0.3f}, {0.3f, 0}}};
    wrong.flash = {{{0, 0}, {0.04f, 1}, {0.2f, 0.8f}, {0.4f, 0}}};
    wrong.flashColor = pl::Color::rgb(0xFF5A5A);
    anim.AddTrigger("wrong", wrong);
}

}  // namespace

pl::Template MakeTileTemplate(float edge) {
    // The edge is captured by value because the builder can run long after this function has
    // returned.
    return pl::Template("Tile", [edge](pl::GameObject& root) {
        root.AddComponent<pl::Canvas>()->sortingOrder = kTileSortingOrder;
        auto* frame = root.AddComponent<pl::Image>();
        frame->sprite = "ui/tile";
        frame->size = {edge, edge};
        auto* picture = Layer(root, "Picture", "", edge * 0.78f);
        // The picked glow follows the tile's rounded square.
        auto* glow = Layer(root, "PickedEffect", "ui/tile_glow", edge);
        auto* sparkle = Layer(root, "CorrectEffect", "ui/particle", edge * 1.2f, pl::Color::rgb(0xFFF3BF));
        auto* lock = Layer(root, "Lock", "ui/lock", edge);
        auto* mark = Layer(root, "Explosion", "ui/explosion", edge * 0.42f);
        // For an edge of 100 the mark is 42 wide and sits at (30, 30) from the tile's own
        // position, near a corner, so the picture stays recognisable.
        mark->gameObject()->SetLocalPosition({edge * 0.3f, edge * 0.3f, 0});
        // Lock and mark start hidden; KuvoItem receives both objects below and so can show them on
        // the tiles that need them.
        lock->gameObject()->SetActive(false);
        mark->gameObject()->SetActive(false);

        root.AddComponent<pl::BoxCollider2D>(pl::Vec2{edge, edge});
        AddClips(*root.AddComponent<pl::Animator>(), edge);
        auto* mover = root.AddComponent<Moving>();
        // The mover is present on each tile from the start but disabled, so a new tile does not
        // move until something enables it.
        mover->SetEnabled(false);

        auto* tile = root.AddComponent<KuvoItem>();
        tile->itemImage = picture;
        tile->imageBox = frame;
        tile->normalSprite = "ui/tile";
        tile->pickedSprite = "ui/tile_picked";
        tile->pickedEffect = glow->gameObject();
        tile->correctEffect = sparkle->gameObject();
        tile->lockedObj = lock->gameObject();
        tile->explosionObject = mark->gameObject();
        tile->UnlockFX = MakeUnlockEffectTemplate();
        tile->ExplodeFX = MakeExplodeEffectTemplate();

        auto* button = root.AddComponent<pl::Button>();
        // The listener keeps a Ref and checks it at each tap instead of holding a raw pointer to
        // the tile.
        button->AddListener([ref = pl::Ref<KuvoItem>(tile)] {
            if (KuvoItem* k = ref.get()) k->Pick();
        });
    });
}

pl::Template MakeEmptyCellTemplate(float edge) {
    return pl::Template("EmptyCell", [edge](pl::GameObject& root) {
        auto* img = root.AddComponent<pl::Image>();
        img->sprite = "ui/empty";
        img->size = {edge, edge};
        img->raycastTarget = false;
    });
}

pl::Template MakeExplodeEffectTemplate() {
    return pl::Template("ExplodeFX", [](pl::GameObject& root) {
        // Hot sparks, then a puff of smoke: louder than the link's glow, so the player sees
        // which tiles the bomb took.
        auto* sparks = root.AddComponent<pl::ParticleSystem>();
        sparks->startColor = pl::Color::rgb(0xFF7A1A);
        sparks->burstCount = 30;
        sparks->startSpeed = 5.5f;
        sparks->startSize = 0.5f;
        sparks->startLifetime = 0.5f;
        // The smoke needs a child object of its own, since the root already carries the sparks.
        // Its particles are fewer, larger and slower and live 0.8 s against 0.5 s, so the puff
        // remains after the sparks are gone.
        auto* smoke = root.scene()->CreateObject("Smoke", &root)->AddComponent<pl::ParticleSystem>();
        smoke->startColor = pl::Color::rgb(0x6B5B53, 0.8f);
        smoke->burstCount = 8;
        smoke->startSpeed = 1.2f;
        smoke->startSize = 0.9f;
        smoke->startLifetime = 0.8f;
        smoke->gravity = 1.0f;
        root.AddComponent<ParticleAutoDestroy>()->ps = sparks;
    });
}

pl::Template MakeUnlockEffectTemplate() {
    return pl::Template("UnlockFX", [](pl::GameObject& root) {
        auto* ps = root.AddComponent<pl::ParticleSystem>();
        ps->startColor = pl::Color::rgb(0xFFD43B);
        ps->burstCount = 12;
        root.AddComponent<ParticleAutoDestroy>()->ps = ps;
    });
}

}  // namespace pairlink

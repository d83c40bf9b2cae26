/*
 * Helpers that adapt a screen to the canvas shape by changing the objects already built on it.
 * Arrange attaches a layout component holding a callback, and such callbacks call the other
 * helpers with the Shape they are given. Lookups go by name and a missing object is skipped, so
 * one callback can serve screens with different controls. Sizes, scales and positions are set
 * outright rather than multiplied onto the current ones, so running a callback again for another
 * shape does not accumulate.
 */
#include "scenes/ShapeKit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace pairlink::kit {
namespace {
// What a card keeps clear of the safe area's edges.
constexpr float kCardMargin = 24;

// The tighter axis decides, and the 1 in the list stops enlarging. A card 1100 wide in a room 1032
// wide gives about 0.94 if its height needs no smaller scale.
float FitScale(pl::Vec2 size, pl::Vec2 room) { return std::min({1.f, room.x / size.x, room.y / size.y}); }
}  // namespace

pl::ShapeLayout* Arrange(pl::GameObject* root, std::function<void(pl::GameObject&, const Shape&)> arrange) {
    auto* layout = root->AddComponent<pl::ShapeLayout>();
    layout->arrange = std::move(arrange);
    return layout;
}

// Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
// names the earliest branch wins. The root's own name is not tested.
pl::GameObject* Named(pl::GameObject& root, std::string_view name) {
    for (pl::GameObject* c : root.children()) {
        if (c->name == name) return c;
        if (pl::GameObject* found = Named(*c, name)) return found;
    }
    return nullptr;
}

void Place(pl::GameObject& root, std::string_view name, pl::Vec2 pos) {
    if (pl::GameObject* o = Named(root, name)) o->SetLocalPosition({pos.x, pos.y, o->localPosition().z});
}

void Resize(pl::GameObject& root, std::string_view name, pl::Vec2 size) {
    if (pl::GameObject* o = Named(root, name))
        if (auto* w = o->GetComponent<pl::Widget>()) w->size = size;
}

// The larger ratio wins, so one axis fits exactly and the other overhangs. A 1920 x 1080 picture
// on a 1080 x 1920 canvas is scaled by 1.78 to about 3413 x 1920. Pass the size the picture was
// built with, not its present size, or repeated calls would compound.
void Cover(pl::GameObject& root, std::string_view name, pl::Vec2 builtSize, const Shape& shape) {
    const float s = std::max(shape.canvas.x / builtSize.x, shape.canvas.y / builtSize.y);
    Resize(root, name, builtSize * s);
}

void FitInto(pl::GameObject* object, pl::Vec2 designSize, const Shape& shape) {
    if (!object) return;
    const float s = FitScale(designSize, shape.safeMax - shape.safeMin);
    const pl::Vec2 centre = (shape.safeMin + shape.safeMax) * 0.5f;
    object->SetLocalScale({s, s, 1});
    object->SetLocalPosition({centre.x, centre.y, object->localPosition().z});
}

void FitModals(pl::GameObject& root, const Shape& shape) {
    for (pl::GameObject* panel : root.children()) {
        pl::GameObject* card = panel->Find("Card");
        pl::GameObject* dimmer = panel->Find("Dimmer");
        // Both names mark a child as a modal panel; other children of the root are left alone.
        if (!card || !dimmer) continue;
        if (auto* d = dimmer->GetComponent<pl::Widget>()) d->size = shape.canvas + pl::Vec2{200, 200};
        auto* w = card->GetComponent<pl::Widget>();
        if (!w) continue;
        const pl::Vec2 room = shape.safeMax - shape.safeMin - pl::Vec2{2 * kCardMargin, 2 * kCardMargin};
        // The card's widget size stays as built and only the object's scale changes, so each call
        // measures from the same size and the card can grow back when the room does.
        const float s = FitScale(w->size, room);
        const pl::Vec2 centre = (shape.safeMin + shape.safeMax) * 0.5f;
        card->SetLocalScale({s, s, 1});
        card->SetLocalPosition({centre.x, centre.y, card->localPosition().z});
    }
}

}  // namespace pairlink::kit

/*
 * Keeps a snapshot of an object's subtree and puts it back before each arrangement runs, so one
 * arrangement never builds on the result of the last. The first Rearrange takes the snapshot,
 * once; after that, Apply does work only when the canvas size or safe area differs from the one
 * last used.
 */
#include "platform/ui/ShapeLayout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Widget.h"

namespace pl {

ShapeLayout::Shape ShapeLayout::Current() { return {Screen::CanvasSize(), Screen::SafeMin(), Screen::SafeMax()}; }

void ShapeLayout::Remember() {
    remembered_ = true;
    // The walk starts at this object itself, so its own position is restored too. Objects added
    // after the walk are not in the snapshot.
    std::vector<GameObject*> todo{gameObject()};
    while (!todo.empty()) {
        GameObject* o = todo.back();
        todo.pop_back();
        Built b{o, o->localPosition(), nullptr, {}};
        if (Widget* w = o->GetComponent<Widget>()) {
            b.widget = w;
            b.size = w->size;
        }
        built_.push_back(b);
        for (GameObject* c : o->children()) todo.push_back(c);
    }
}

void ShapeLayout::Apply() {
    const Shape now = Current();
    if (arranged_ && now.canvas == last_.canvas && now.safeMin == last_.safeMin && now.safeMax == last_.safeMax) return;
    Rearrange();
}

void ShapeLayout::Rearrange() {
    if (!remembered_) Remember();
    last_ = Current();
    arranged_ = true;
    for (const Built& b : built_) {
        GameObject* o = b.object.get();
        if (!o) continue;
        if (o->localPosition() != b.position) o->SetLocalPosition(b.position);
        if (Widget* w = b.widget.get()) w->size = b.size;
    }
    if (arrange) arrange(*gameObject(), last_);
}

}  // namespace pl

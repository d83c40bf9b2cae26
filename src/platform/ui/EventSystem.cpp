/*
 * Turns mouse button 0 into button clicks. Process remembers the button under a press and clicks
 * it only if the release lands on it too. Both tests go through RaycastTargets, TopmostAt and
 * ButtonAt, so drawing order decides which widget gets the tap.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace pl::ui {
namespace {
Ref<Button> pressedButton;

int SortingOrder(const GameObject* o) {
    // The nearest canvas wins: a nested canvas sorts by its own order, not by that of the canvas
    // around it.
    for (; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c->sortingOrder;
    return 0;
}
}  // namespace

std::vector<Widget*> EventSystem::RaycastTargets(Scene& scene) {
    std::vector<std::pair<int, Widget*>> list;
    for (auto* w : scene.FindObjectsOfType<Widget>())
        if (w->raycastTarget && w->GroupBlocksRaycasts()) list.emplace_back(SortingOrder(w->gameObject()), w);
    // Must be stable: widgets of equal order keep the sequence in which the scene listed them.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Widget*> out;
    for (auto& p : list) out.push_back(p.second);
    return out;
}

Widget* EventSystem::TopmostAt(Scene& scene, Vec2 world) {
    auto targets = RaycastTargets(scene);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if ((*it)->SeenContains(world)) return *it;
    return nullptr;
}

Button* EventSystem::ButtonAt(Scene& scene, Vec2 world) {
    Widget* w = TopmostAt(scene, world);
    if (!w) return nullptr;
    // The hit may be a label or picture inside the button, so the search goes up through the
    // parents.
    Button* b = w->gameObject()->GetComponentInParent<Button>();
    return b && b->IsInteractable() ? b : nullptr;
}

void EventSystem::Process(Scene& scene) {
    Vec2 world = Camera::ScreenToWorld(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) {
        if (auto* old = pressedButton.get()) old->SetPressed(false);
        pressedButton = ButtonAt(scene, world);
        if (auto* b = pressedButton.get()) b->SetPressed(true);
    }
    // Tested after the press, so a press and release within one frame still clicks.
    if (Input::GetMouseButtonUp(0)) {
        Button* b = pressedButton.get();
        // Forgotten before Click, so no press is pending while the handlers run.
        pressedButton = nullptr;
        if (b) {
            b->SetPressed(false);
            if (ButtonAt(scene, world) == b) b->Click();
        }
    }
}

void EventSystem::Reset() { pressedButton = nullptr; }

}  // namespace pl::ui

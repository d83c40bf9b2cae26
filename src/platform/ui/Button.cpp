#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace pl {

void Button::Click() {
    if (!IsInteractable()) return;
    // A handler may destroy the button or clear the list; call a copy.
    auto handlers = onClick_;
    for (auto& h : handlers) h();
}

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    if (auto* w = gameObject()->GetComponent<Widget>()) return w->GroupInteractable();
    return true;
}

}  // namespace pl

/*
 * Shows a short text on a canvas of its own and removes it when its time is up. Show clears the
 * canvas before it builds the new note, and the component added last does the counting in Update.
 */
#include "platform/services/ToastNote.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Image.h"

namespace pl {

void ToastNote::Show(const std::string& text) {
    GameObject* layer = ServiceOverlay::Layer("ToastCanvas", ServiceOverlay::kNoteOrder);
    // With no scene loaded the note is dropped, not kept for later.
    if (!layer) return;
    for (auto* old : layer->children()) {
        old->SetActive(false);
        layer->scene()->Destroy(old);
    }
    Image* panel = ServiceOverlay::Panel(layer, "ToastNote", {720, 100}, {0, -400}, Color{0, 0, 0, 0.75f}, "ui/panel");
    panel->type = Image::Type::Sliced;
    panel->raycastTarget = false;  // a note never takes a tap meant for the game
    ServiceOverlay::Label(panel->gameObject(), "ToastNoteText", text, {700, 80}, {}, 44);
    panel->gameObject()->AddComponent<ToastNote>();
}

void ToastNote::Update() {
    // Unscaled time lets the note expire even while the game is paused.
    secondsLeft -= Time::unscaledDeltaTime();
    if (secondsLeft > 0) return;
    gameObject()->SetActive(false);
    gameObject()->scene()->Destroy(gameObject());
}

}  // namespace pl

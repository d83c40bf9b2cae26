#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace pl {

class GameObject;
class Image;
class Text;
class Button;

// What the platform services draw over the game (advertisements, the review dialog, short
// notes): ordinary widgets on their own canvas in the active scene, above every game canvas,
// so they draw on any backend and take taps like the game's own buttons.
class ServiceOverlay {
public:
    // Drawing orders of the service canvases: notes above advertisements above dialogs.
    static constexpr int kDialogOrder = 1000;
    static constexpr int kAdOrder = 1100;
    static constexpr int kNoteOrder = 1200;

    // The canvas object with this name in the active scene, created when missing.
    // nullptr when no scene is loaded.
    static GameObject* Layer(std::string_view name, int sortingOrder);
    // A coloured rectangle (canvas units, position relative to the parent).
    static Image* Panel(GameObject* parent, std::string name, Vec2 size, Vec2 position, Color color,
                        std::string_view sprite = "ui/white");
    static Text* Label(GameObject* parent, std::string name, std::string text, Vec2 size, Vec2 position,
                       float fontSize, Color color = Color::white());
    // A panel that calls onClick when tapped, with a centred label.
    static Button* PushButton(GameObject* parent, std::string name, std::string label, Vec2 size, Vec2 position,
                              std::function<void()> onClick);
};

}  // namespace pl

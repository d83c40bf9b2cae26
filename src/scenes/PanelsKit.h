#pragma once
#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace pl

// The few widget recipes every screen of the game is built from, so the home screen, the
// HUD and the panels share one calm look: cream cards, orange pill buttons, brown ink.
namespace pairlink::kit {

// The palette of the interface (it matches the atlas art).
inline constexpr pl::Color kInk = pl::Color::rgb(0x5B3A22);
inline constexpr pl::Color kInkSoft = pl::Color::rgb(0x8A6446);
inline constexpr pl::Color kOnButton = pl::Color::rgb(0xFFFFFF);
inline constexpr pl::Color kButtonOutline = pl::Color::rgb(0xB3541A, 0.85f);
inline constexpr pl::Color kDim = pl::Color::rgb(0x2B1A0E, 0.55f);
inline constexpr pl::Color kAccent = pl::Color::rgb(0xF59F00);

// The canvas of one screen layer; higher sorting orders draw and take taps on top.
pl::GameObject* MakeCanvas(pl::Scene& scene, const std::string& name, int sortingOrder);

// A plain object under parent at a canvas position.
pl::GameObject* Group(pl::GameObject* parent, const std::string& name, pl::Vec2 pos = {});

// A picture. It takes no taps unless told (a panel's dimmer does, to shield the board).
pl::Image* Picture(pl::GameObject* parent, const std::string& name, const std::string& sprite, pl::Vec2 size,
                   pl::Vec2 pos, pl::Color color = pl::Color::white(), bool sliced = false);

pl::Text* Label(pl::GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                pl::Vec2 size, pl::Vec2 pos, pl::Color color = kInk);

// An orange pill button with a caption; the caption is the child "Label".
pl::Button* TextButton(pl::GameObject* parent, const std::string& name, const std::string& caption, pl::Vec2 size,
                       pl::Vec2 pos, std::function<void()> onClick);

// A round-cornered button that shows an icon (the child "Icon"), with an optional caption below it.
pl::Button* IconButton(pl::GameObject* parent, const std::string& name, const std::string& icon, pl::Vec2 size,
                       pl::Vec2 pos, std::function<void()> onClick, const std::string& caption = "");

// A modal panel: a dimmer over the whole canvas that takes every tap behind the panel, a
// cream card in the middle and the card's title. Children go on `card`.
struct Modal {
    pl::GameObject* root = nullptr;
    pl::GameObject* card = nullptr;
};
Modal MakeModal(pl::GameObject* parent, const std::string& name, const std::string& title, pl::Vec2 cardSize);

// A button handler that calls a component's operation while the component lives.
template <class T>
std::function<void()> Call(T* target, void (T::*operation)()) {
    return [ref = pl::Ref<T>(target), operation] {
        if (T* t = ref.get()) (t->*operation)();
    };
}

// A button handler that shows or hides an object while it lives.
std::function<void()> SetActive(pl::GameObject* target, bool on);

}  // namespace pairlink::kit

#pragma once
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"

namespace pl {
class GameObject;
class Image;
}  // namespace pl

namespace pairlink {

// What the home menu and the in-game panels do alike with their controls.
struct MenuControls {
    // Shows a panel by activating it, hides it by deactivating it; a missing panel is skipped.
    static void Show(const pl::Ref<pl::GameObject>& panel, bool on);
    // The click every menu and panel button plays.
    static void Click();
    // A switch's picture for its state.
    static void ShowSwitch(const pl::Ref<pl::Image>& image, bool on, const pl::Sprite& onSprite, const pl::Sprite& offSprite);
    // The music switch turned to `on`: music at the designer's volume, or silent.
    static void ApplyMusic(bool on);
};

}  // namespace pairlink

/*
 * Builds the widgets of the screens as small trees of scene objects, from plain groups up to whole
 * modal panels. Except for a canvas, which is made directly in the scene, each widget begins as a
 * positioned child made by Group; Picture and Label add one component to it, and the buttons and
 * the modal stack further children on a Picture. Nothing is kept here between calls: callers get
 * pointers to what was built and hang more children or listeners on them.
 */
#include "scenes/PanelsKit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pairlink::kit {

pl::GameObject* MakeCanvas(pl::Scene& scene, const std::string& name, int sortingOrder) {
    auto* obj = scene.CreateObject(name);
    auto* canvas = obj->AddComponent<pl::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->screenSpace = true;
    // Children are placed in canvas units, so the canvas shrinks itself until kUnitsPerWorldUnit
    // of them span one world unit.
    float s = 1 / pl::Canvas::kUnitsPerWorldUnit;
    obj->SetLocalScale({s, s, 1});
    return obj;
}

pl::GameObject* Group(pl::GameObject* parent, const std::string& name, pl::Vec2 pos) {
    auto* obj = parent->scene()->CreateObject(name, parent);
    obj->SetLocalPosition(pos);
    return obj;
}

pl::Image* Picture(pl::GameObject* parent, const std::string& name, const std::string& sprite, pl::Vec2 size,
                   pl::Vec2 pos, pl::Color color, bool sliced) {
    auto* img = Group(parent, name, pos)->AddComponent<pl::Image>();
    img->sprite = sprite;
    img->size = size;
    img->color = color;
    // Decoration must not catch taps, or an icon would cover the button beneath it; widgets that
    // need taps switch this on again afterwards.
    img->raycastTarget = false;
    if (sliced) img->type = pl::Image::Type::Sliced;
    return img;
}

pl::Text* Label(pl::GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                pl::Vec2 size, pl::Vec2 pos, pl::Color color) {
    auto* t = Group(parent, name, pos)->AddComponent<pl::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->size = size;
    t->color = color;
    return t;
}

namespace {
pl::Button* PillButton(pl::GameObject* parent, const std::string& name, pl::Vec2 size, pl::Vec2 pos,
                       std::function<void()> onClick) {
    auto* img = Picture(parent, name, "ui/button", size, pos, pl::Color::white(), true);
    img->raycastTarget = true;
    auto* btn = img->gameObject()->AddComponent<pl::Button>();
    btn->pressedSprite = "ui/button_pressed";
    // A null handler adds no listener, which leaves a button whose behaviour is attached later,
    // like the Watch button of the video panel.
    if (onClick) btn->AddListener(std::move(onClick));
    return btn;
}

pl::Text* Caption(pl::GameObject* parent, const std::string& text, float fontSize, pl::Vec2 size, pl::Vec2 pos) {
    auto* t = Label(parent, "Label", text, fontSize, size, pos, kOnButton);
    t->bold = true;
    t->outlineColor = kButtonOutline;
    return t;
}
}  // namespace

pl::Button* TextButton(pl::GameObject* parent, const std::string& name, const std::string& caption, pl::Vec2 size,
                       pl::Vec2 pos, std::function<void()> onClick) {
    auto* btn = PillButton(parent, name, size, pos, std::move(onClick));
    // The font follows the button's height up to a cap: 150 high gives 63, while 160 would give
    // 67.2 and is held at 64.
    float font = std::min(size.y * 0.42f, 64.f);
    Caption(btn->gameObject(), caption, font, {size.x - 40, size.y - 20}, {0, 4});
    return btn;
}

pl::Button* IconButton(pl::GameObject* parent, const std::string& name, const std::string& icon, pl::Vec2 size,
                       pl::Vec2 pos, std::function<void()> onClick, const std::string& caption) {
    auto* btn = PillButton(parent, name, size, pos, std::move(onClick));
    float side = std::min(size.x, size.y) * 0.62f;
    Picture(btn->gameObject(), "Icon", icon, {side, side}, {0, 4});
    if (!caption.empty()) {
        // The caption hangs below the button, its centre 30 units under the bottom edge: for a
        // height of 170 that is y = -115.
        auto* t = Label(btn->gameObject(), "Caption", caption, 34, {size.x + 20, 44}, {0, -size.y / 2 - 30}, kInk);
        t->bold = true;
    }
    return btn;
}

Modal MakeModal(pl::GameObject* parent, const std::string& name, const std::string& title, pl::Vec2 cardSize) {
    Modal m;
    m.root = Group(parent, name);
    // Over-sized so that it still covers the view in either shape of the canvas (a screen
    // that arranges itself sizes it to the canvas).
    auto* dim = Picture(m.root, "Dimmer", "ui/white", {4000, 4000}, {}, kDim);
    dim->raycastTarget = true;
    m.card = Picture(m.root, "Card", "ui/panel", cardSize, {}, pl::Color::white(), true)->gameObject();
    m.card->GetComponent<pl::Image>()->raycastTarget = true;
    // An empty title creates no "Title" child, so code that looks it up by name must pass a text.
    // On a card 1000 wide the title spans -350 to 350, and a close button 120 wide centred at 410
    // starts exactly there.
    if (!title.empty()) {
        // Narrow enough to leave the card's top corners to a close button.
        auto* t = Label(m.card, "Title", title, 76, {cardSize.x - 300, 96}, {0, cardSize.y / 2 - 90});
        t->bold = true;
    }
    return m;
}

std::function<void()> SetActive(pl::GameObject* target, bool on) {
    // The handler holds a Ref instead of the bare pointer, because a button may outlive its
    // target; once the target is gone, a tap does nothing.
    return [ref = pl::Ref<pl::GameObject>(target), on] {
        if (auto* t = ref.get()) t->SetActive(on);
    };
}

}  // namespace pairlink::kit

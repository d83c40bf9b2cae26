/*
 * Builds service widgets out of ordinary scene objects. A caller first asks Layer for a canvas in
 * the active scene, then hangs panels, labels and buttons under it; PushButton is itself a Panel
 * with a Label and a Button component. Nothing is cached here: layers are found again by name, so
 * a scene change simply leads to a new one.
 */
#include "platform/services/ServiceOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pl {

GameObject* ServiceOverlay::Layer(std::string_view name, int sortingOrder) {
    if (!Engine::HasCurrent()) return nullptr;
    Scene* scene = Engine::Current().activeScene();
    if (!scene) return nullptr;
    // A reused layer keeps the sorting order it was created with; the argument counts only on
    // creation. An object marked destroyed is passed over, so new widgets are not attached to one
    // on its way out.
    for (auto* root : scene->roots())
        if (root->name == name && !root->destroyed() && root->GetComponent<Canvas>()) return root;
    GameObject* layer = scene->CreateObject(std::string(name));
    // Shrinks the layer so that its children can be sized and placed in canvas units.
    layer->SetLocalScale({1 / Canvas::kUnitsPerWorldUnit, 1 / Canvas::kUnitsPerWorldUnit, 1});
    layer->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return layer;
}

Image* ServiceOverlay::Panel(GameObject* parent, std::string name, Vec2 size, Vec2 position, Color color,
                             std::string_view sprite) {
    GameObject* o = parent->scene()->CreateObject(std::move(name), parent);
    o->SetLocalPosition(position);
    auto* img = o->AddComponent<Image>();
    img->size = size;
    img->color = color;
    img->sprite = Sprite(std::string(sprite));
    return img;
}

Text* ServiceOverlay::Label(GameObject* parent, std::string name, std::string text, Vec2 size, Vec2 position,
                            float fontSize, Color color) {
    GameObject* o = parent->scene()->CreateObject(std::move(name), parent);
    o->SetLocalPosition(position);
    auto* t = o->AddComponent<Text>();
    t->size = size;
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

Button* ServiceOverlay::PushButton(GameObject* parent, std::string name, std::string label, Vec2 size,
                                   Vec2 position, std::function<void()> onClick) {
    // name is copied, not moved, because the label's name is built from it below.
    Image* img = Panel(parent, name, size, position, Color::white(), "ui/button");
    img->type = Image::Type::Sliced;
    // The text size follows the button height: a button 110 units high gets a font size of 49.5.
    Label(img->gameObject(), name + "Label", std::move(label), size, {}, size.y * 0.45f, Color::rgb(0x2b3a55));
    auto* b = img->gameObject()->AddComponent<Button>();
    b->AddListener(std::move(onClick));
    return b;
}

}  // namespace pl

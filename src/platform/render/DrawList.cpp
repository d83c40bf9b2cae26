#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pl {
namespace {

// A held button reads as pressed in: a touch smaller, and darker unless it has a picture
// of its own for that.
constexpr float kPressedScale = 0.95f;
constexpr float kPressedShade = 0.82f;

struct Walker {
    std::vector<std::pair<int, DrawItem>> out;

    Color tint = Color::white();  // of the object being visited and its parents

    static Color Fade(Color c, float alpha) { c.a *= alpha; return c; }

    void Rect(DrawItem item, const Affine2& m, const Widget& w, float alpha, int order) {
        Vec2 centre{(0.5f - w.pivot.x) * w.size.x, (0.5f - w.pivot.y) * w.size.y};
        item.transform = m * Affine2{{w.size.x, 0}, {0, w.size.y}, centre};
        item.size = {w.size.x * m.ScaleX(), w.size.y * m.ScaleY()};
        item.color = Fade({item.color.r * tint.r, item.color.g * tint.g, item.color.b * tint.b, item.color.a}, alpha);
        item.object = w.gameObject()->name;
        if (item.color.a > 0.001f) out.emplace_back(order, std::move(item));
    }

    void Visit(GameObject* o, const Affine2& parent, float parentAlpha, int canvasOrder) {
        if (!o->activeSelf()) return;
        const auto& v = o->visual;
        Vec3 s = o->localScale();
        const Button* button = o->GetComponent<Button>();
        const bool pressed = button && button->pressed() && button->IsInteractable();
        const float press = pressed ? kPressedScale : 1.f;
        Affine2 m = parent * Affine2::TRS(o->localPosition().xy() + v.offset, o->localRotation() + v.rotation,
                                          {s.x * v.scale.x * press, s.y * v.scale.y * press});
        float alpha = parentAlpha * v.alpha;
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) alpha *= g->alpha;
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) canvasOrder = c->sortingOrder;
        const Color outer = tint;
        tint = {tint.r * v.tint.r, tint.g * v.tint.g, tint.b * v.tint.b, 1};

        for (auto& comp : o->components()) {
            if (!comp->enabled()) continue;
            Component* c = comp.get();
            if (auto* img = dynamic_cast<Image*>(c)) {
                DrawItem d;
                d.sprite = img->sprite.name;
                d.color = img->color;
                if (pressed && button->pressedSprite) d.sprite = button->pressedSprite.name;
                else if (pressed) d.color = {d.color.r * kPressedShade, d.color.g * kPressedShade, d.color.b * kPressedShade, d.color.a};
                d.fillMethod = static_cast<int>(img->fillMethod);
                d.fillAmount = img->fillAmount;
                d.fillClockwise = img->fillClockwise;
                d.sliced = img->type == Image::Type::Sliced;
                d.preserveAspect = img->preserveAspect;
                Rect(std::move(d), m, *img, alpha, canvasOrder);
            } else if (auto* t = dynamic_cast<Text*>(c)) {
                if (t->text.empty()) continue;
                DrawItem d;
                d.kind = DrawItem::Kind::Text;
                d.text = t->text;
                d.color = t->color;
                d.fontSize = t->fontSize * m.ScaleY();
                d.align = static_cast<int>(t->alignment);
                d.bold = t->bold;
                d.outline = Fade(t->outlineColor, alpha);
                Rect(std::move(d), m, *t, alpha, canvasOrder);
            } else if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
                DrawItem d;
                d.sprite = sr->sprite.name;
                d.color = Fade(sr->color, alpha);
                d.transform = m * Affine2{{sr->size.x, 0}, {0, sr->size.y}, {0, 0}};
                d.size = {sr->size.x * m.ScaleX(), sr->size.y * m.ScaleY()};
                d.object = o->name;
                out.emplace_back(sr->sortingOrder, std::move(d));
            } else if (auto* lr = dynamic_cast<LineRenderer*>(c)) {
                if (lr->positions.size() < 2) continue;
                DrawItem d;
                d.kind = DrawItem::Kind::Line;
                for (auto& p : lr->positions) d.points.push_back(p.xy());
                d.startWidth = lr->startWidth;
                d.endWidth = lr->endWidth;
                d.color = Fade(lr->startColor, alpha);
                d.endColor = Fade(lr->endColor, alpha);
                d.object = o->name;
                out.emplace_back(lr->sortingOrder, std::move(d));
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
                for (auto& p : ps->particles()) {
                    float life = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
                    float size = p.size * (0.4f + 0.6f * life);
                    DrawItem d;
                    d.sprite = ps->sprite.name;
                    d.color = Fade(p.color, alpha * life);
                    d.transform = Affine2{{size, 0}, {0, size}, p.position};
                    d.size = {size, size};
                    d.object = o->name;
                    out.emplace_back(ps->sortingOrder, std::move(d));
                }
            }
        }
        for (auto* child : o->children()) Visit(child, m, alpha, canvasOrder);
        tint = outer;
    }
};

}  // namespace

void DrawList::Build(Scene& scene) {
    Walker w;
    for (auto* root : scene.roots()) w.Visit(root, Affine2{}, 1, 0);
    std::stable_sort(w.out.begin(), w.out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    items_.clear();
    items_.reserve(w.out.size());
    for (auto& p : w.out) items_.push_back(std::move(p.second));
    if (auto* cam = Camera::main()) background = cam->backgroundColor;
}

std::vector<const DrawItem*> DrawList::ByObject(std::string_view name) const {
    std::vector<const DrawItem*> out;
    for (auto& i : items_)
        if (i.object == name) out.push_back(&i);
    return out;
}

}  // namespace pl

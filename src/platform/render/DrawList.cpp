/*
 * Turns a scene into the flat list of things one frame draws. Build walks the tree from the roots,
 * and the writer carries transform, alpha, canvas order and tint from parent to child. Each
 * drawable component takes a slot through Next, which also records its sorting key, and then fills
 * it. Only after the walk does PutInOrder sort the slot numbers, so the slots themselves stay in
 * scene order.
 */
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

Color Fade(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace

// Walks the scene in order and writes one item per thing drawn into the list's slots.
struct DrawListWriter {
    DrawList& list;
    Color tint = Color::white();  // of the object being visited and its parents
    WorldView view;

    // A world object seen through the camera's world view: it stands where the view shows its
    // centre, scaled with the view, and stays upright.
    void ShowInView(DrawItem& d) const {
        // Works for every kind of item without a test: the fields a kind does not use were reset
        // to zero or empty by Next, so scaling them changes nothing.
        d.transform.t = view.Show(d.transform.t);
        d.transform.a = d.transform.a * view.zoom;
        d.transform.b = d.transform.b * view.zoom;
        d.size = d.size * view.zoom;
        d.fontSize *= view.zoom;
        for (Vec2& p : d.points) p = view.Show(p);
        d.startWidth *= view.zoom;
        d.endWidth *= view.zoom;
    }

    // Places an interface item in its widget's rectangle; an invisible one is taken back.
    void Rect(DrawItem& item, const Affine2& m, const Widget& w, float alpha) {
        // Offset from the pivot to the middle of the rectangle: a pivot of (0, 0) and a size of
        // (100, 40) give (50, 20), and a centred pivot gives (0, 0).
        Vec2 centre{(0.5f - w.pivot.x) * w.size.x, (0.5f - w.pivot.y) * w.size.y};
        item.transform = m * Affine2{{w.size.x, 0}, {0, w.size.y}, centre};
        item.size = {w.size.x * m.ScaleX(), w.size.y * m.ScaleY()};
        item.color = Fade({item.color.r * tint.r, item.color.g * tint.g, item.color.b * tint.b, item.color.a}, alpha);
        item.object.assign(w.gameObject()->name);
        // Dropping the count takes back the last slot, so this must be called for the newest item
        // before another Next. The slot is reset when it is next handed out.
        if (item.color.a <= 0.001f) --list.count_;
    }

    // Draws an object before its children, so with equal sorting orders children land on top. An
    // inactive object ends the walk for its whole subtree.
    void Visit(GameObject* o, const Affine2& parent, float parentAlpha, int canvasOrder, bool inWorld) {
        if (!o->activeSelf()) return;
        const size_t first = list.count_;
        const auto& v = o->visual;
        Vec3 s = o->localScale();
        const Button* button = nullptr;
        const Canvas* canvas = nullptr;
        float alpha = parentAlpha * v.alpha;
        // A pass of its own, because these values must be known before anything is drawn: a
        // CanvasGroup listed after an Image still fades it.
        for (auto& comp : o->components()) {
            Component* c = comp.get();
            if (!button) button = ComponentCast<Button>(c);
            if (!canvas) canvas = ComponentCast<Canvas>(c);
            if (auto* g = ComponentCast<CanvasGroup>(c); g && g->enabled()) alpha *= g->alpha;
        }
        if (canvas && canvas->enabled()) canvasOrder = canvas->sortingOrder;
        const bool pressed = button && button->pressed() && button->IsInteractable();
        // The press goes into the matrix handed to the children, so a label below the button
        // shrinks with it.
        const float press = pressed ? kPressedScale : 1.f;
        Affine2 m = parent * Affine2::TRS(o->localPosition().xy() + v.offset, o->localRotation() + v.rotation,
                                          {s.x * v.scale.x * press, s.y * v.scale.y * press});
        // Nothing below sets this back to true, so a whole screen-space subtree skips the camera's
        // view.
        if (canvas && canvas->screenSpace) inWorld = false;
        const Color outer = tint;
        // Alpha is left at 1 here because it travels separately through the alpha argument;
        // multiplying it in as well would fade things twice.
        tint = {tint.r * v.tint.r, tint.g * v.tint.g, tint.b * v.tint.b, 1};

        for (auto& comp : o->components()) {
            if (!comp->enabled()) continue;
            Component* c = comp.get();
            if (auto* img = ComponentCast<Image>(c)) {
                DrawItem& d = list.Next(canvasOrder);
                // When pressed is true, button is known to be non-null.
                d.sprite.assign(pressed && button->pressedSprite ? button->pressedSprite.name : img->sprite.name);
                d.color = img->color;
                if (pressed && !button->pressedSprite)
                    d.color = {d.color.r * kPressedShade, d.color.g * kPressedShade, d.color.b * kPressedShade, d.color.a};
                d.fillMethod = static_cast<int>(img->fillMethod);
                d.fillAmount = img->fillAmount;
                d.fillClockwise = img->fillClockwise;
                d.sliced = img->type == Image::Type::Sliced;
                d.preserveAspect = img->preserveAspect;
                Rect(d, m, *img, alpha);
            } else if (auto* t = ComponentCast<Text>(c)) {
                if (t->text.empty()) continue;
                DrawItem& d = list.Next(canvasOrder);
                d.kind = DrawItem::Kind::Text;
                d.text.assign(t->text);
                d.color = t->color;
                // Text height follows the vertical scale, so scaled or pressed parents resize the
                // letters along with the rectangle.
                d.fontSize = t->fontSize * m.ScaleY();
                d.align = static_cast<int>(t->alignment);
                d.bold = t->bold;
                d.outline = Fade(t->outlineColor, alpha);
                Rect(d, m, *t, alpha);
            } else if (auto* sr = ComponentCast<SpriteRenderer>(c)) {
                DrawItem& d = list.Next(sr->sortingOrder);
                d.sprite.assign(sr->sprite.name);
                d.color = Fade(sr->color, alpha);
                d.transform = m * Affine2{{sr->size.x, 0}, {0, sr->size.y}, {0, 0}};
                d.size = {sr->size.x * m.ScaleX(), sr->size.y * m.ScaleY()};
                d.object.assign(o->name);
            } else if (auto* lr = ComponentCast<LineRenderer>(c)) {
                if (lr->positions.size() < 2) continue;
                DrawItem& d = list.Next(lr->sortingOrder);
                d.kind = DrawItem::Kind::Line;
                // Points are already in world units, so the object's matrix is not applied.
                for (auto& p : lr->positions) d.points.push_back(p.xy());
                d.startWidth = lr->startWidth;
                d.endWidth = lr->endWidth;
                d.color = Fade(lr->startColor, alpha);
                d.endColor = Fade(lr->endColor, alpha);
                d.object.assign(o->name);
            } else if (auto* ps = ComponentCast<ParticleSystem>(c)) {
                for (auto& p : ps->particles()) {
                    // Life runs from 1 at birth to 0 at the end and drives both size and alpha.
                    // With size 0.25 at half its lifetime, life is 0.5 and the drawn size is 0.25
                    // * (0.4 + 0.3) = 0.175.
                    float life = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
                    float size = p.size * (0.4f + 0.6f * life);
                    DrawItem& d = list.Next(ps->sortingOrder);
                    d.sprite.assign(ps->sprite.name);
                    d.color = Fade(p.color, alpha * life);
                    d.transform = Affine2{{size, 0}, {0, size}, p.position};
                    d.size = {size, size};
                    d.object.assign(o->name);
                }
            }
        }
        // Must run before the children are visited: the range then holds this object's items
        // alone, and none goes through the view twice.
        if (inWorld && !view.identity())
            for (size_t i = first; i < list.count_; ++i) ShowInView(list.items_[i]);
        for (auto* child : o->children()) Visit(child, m, alpha, canvasOrder, inWorld);
        // Siblings visited next must see the parent's tint, not this object's.
        tint = outer;
    }
};

// The returned reference lasts only until the next call, which may grow the vector and move the
// items. Every field needs a reset below, or a reused slot would show last frame's value.
DrawItem& DrawList::Next(int order) {
    if (count_ == items_.size()) items_.emplace_back();
    DrawItem& d = items_[count_];
    if (keys_.size() <= count_) keys_.resize(count_ + 1);
    keys_[count_] = order;
    ++count_;
    // Back to a new item's values, keeping the room its texts and points had.
    d.kind = DrawItem::Kind::Sprite;
    d.transform = {};
    d.size = {};
    d.sprite.clear();
    d.color = {};
    d.fillMethod = 0;
    d.fillAmount = 1;
    d.fillClockwise = true;
    d.sliced = d.preserveAspect = false;
    d.text.clear();
    d.fontSize = 0;
    d.align = 1;
    d.bold = false;
    d.outline = Color::clear();
    d.points.clear();
    d.startWidth = d.endWidth = 0;
    d.endColor = {};
    d.object.clear();
    return d;
}

void DrawList::PutInOrder() {
    // The sort depends on nothing but the keys and their positions, so equal keys and count mean
    // the old order still holds.
    const bool sameKeys = lastKeys_.size() == count_ && std::equal(lastKeys_.begin(), lastKeys_.end(), keys_.begin());
    if (sameKeys && order_.size() == count_) return;
    lastKeys_.assign(keys_.begin(), keys_.begin() + static_cast<long>(count_));
    order_.resize(count_);
    // Keys {5, 0, 5} start as {0, 1, 2} and end as {1, 0, 2}.
    for (uint32_t i = 0; i < count_; ++i) order_[i] = i;
    // Ties keep scene order: the item number breaks them.
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        return keys_[a] != keys_[b] ? keys_[a] < keys_[b] : a < b;
    });
}

void DrawList::Build(Scene& scene) {
    // Only the count is cleared; the slots stay allocated for reuse.
    count_ = 0;
    DrawListWriter w{*this};
    w.view = Camera::CurrentWorldView();
    for (auto* root : scene.roots()) w.Visit(root, Affine2{}, 1, 0, true);
    PutInOrder();
    // Without a main camera the previous background stays.
    if (auto* cam = Camera::main()) background = cam->backgroundColor;
}

// The pointers refer to the list's own slots, so use them before the next Build rewrites those.
// They come in drawing order.
std::vector<const DrawItem*> DrawList::ByObject(std::string_view name) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& i : items())
        if (i.object == name) out.push_back(&i);
    return out;
}

}  // namespace pl

#include "platform/ui/KeyboardNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace pl {
namespace {

// Above every interface of the game.
constexpr int kCursorSortingOrder = 32000;
// How long a button clicked from the keyboard looks pressed.
constexpr double kFlashSeconds = 0.12;
// The cursor's corners sit a little outside the button.
constexpr float kCursorMargin = 1.08f;

std::map<Key, std::vector<std::string>> DefaultTable() {
    // Pause and resume are one control: the same key opens and closes the pause panel.
    return {{Key::H, {"HintButton"}},
            {Key::S, {"SwapButton"}},
            {Key::P, {"PauseButton", "ResumeButton"}},
            {Key::Escape, {"PauseButton", "ResumeButton"}}};
}

std::map<Key, std::vector<std::string>>& Table() {
    static std::map<Key, std::vector<std::string>> table = DefaultTable();
    return table;
}

Vec2 Centre(const Button* b) {
    Widget* w = KeyboardNavigator::HitArea(*b);
    return w ? w->SeenCenter() : Camera::Seen(b->gameObject(), b->gameObject()->position().xy());
}

// The panel a button belongs to: its nearest ancestor with a tap-taking picture of its own
// (a panel's backing), or none for buttons that stand on the screen directly.
const GameObject* PanelOf(const Button* b) {
    for (const GameObject* o = b->gameObject()->parent(); o; o = o->parent()) {
        if (o->GetComponentInParent<Button>()) continue;
        for (auto* w : o->GetComponents<Widget>())
            if (w->enabled() && w->raycastTarget) return o;
    }
    return nullptr;
}

}  // namespace

void KeyboardNavigator::SetKeyButtons(Key key, std::vector<std::string> buttonNames) {
    if (buttonNames.empty()) Table().erase(key);
    else Table()[key] = std::move(buttonNames);
}

const std::map<Key, std::vector<std::string>>& KeyboardNavigator::KeyButtons() { return Table(); }
void KeyboardNavigator::ResetKeyButtons() { Table() = DefaultTable(); }

KeyboardNavigator* KeyboardNavigator::Install(Scene& scene) {
    if (auto* existing = scene.FindObjectOfType<KeyboardNavigator>(true)) return existing;
    GameObject* o = scene.CreateObject("KeyboardNavigator");
    return o->AddComponent<KeyboardNavigator>();
}

Widget* KeyboardNavigator::HitArea(const Button& button) {
    GameObject* o = button.gameObject();
    if (auto* w = o->GetComponent<Widget>(); w && w->enabled()) return w;
    return o->GetComponentInChildren<Widget>();
}

std::vector<Button*> KeyboardNavigator::ReachableButtons(Scene& scene) {
    const std::vector<Widget*> targets = ui::EventSystem::RaycastTargets(scene);
    std::vector<std::pair<size_t, Button*>> found;
    for (Button* b : scene.FindObjectsOfType<Button>()) {
        if (!b->IsInteractable()) continue;
        Widget* area = HitArea(*b);
        if (!area) continue;
        const Vec2 c = area->SeenCenter();
        // The same rule a tap follows: the topmost tap-taking widget under the point.
        for (size_t i = targets.size(); i-- > 0;) {
            if (!targets[i]->SeenContains(c)) continue;
            if (targets[i]->gameObject()->GetComponentInParent<Button>() == b) found.emplace_back(i, b);
            break;
        }
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Button*> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

void KeyboardNavigator::Focus(Button* button) {
    focus_ = button;
    if (button) {
        lastFocus_ = Centre(button);
        haveLastFocus_ = true;
    }
}

void KeyboardNavigator::Awake() {
    GameObject* o = gameObject();
    if (!o->GetComponent<Canvas>()) {
        auto* canvas = o->AddComponent<Canvas>();
        canvas->sortingOrder = kCursorSortingOrder;
        canvas->screenSpace = true;  // placed where the player sees the button
        o->SetLocalScale({1.f / Canvas::kUnitsPerWorldUnit, 1.f / Canvas::kUnitsPerWorldUnit, 1});
    }
    GameObject* c = gameObject()->scene()->CreateObject("KeyboardCursor", o);
    auto* img = c->AddComponent<Image>();
    img->sprite = "ui/cursor";
    img->type = Image::Type::Sliced;
    img->raycastTarget = false;
    c->SetActive(false);
    cursor_ = c;
}

Button* KeyboardNavigator::Nearest(Vec2 point, const std::vector<Button*>& reachable) const {
    Button* best = nullptr;
    float bestDistance = 0;
    for (Button* b : reachable) {
        float d = Vec2::Distance(Centre(b), point);
        if (!best || d < bestDistance) {
            best = b;
            bestDistance = d;
        }
    }
    return best;
}

void KeyboardNavigator::Move(Vec2 dir, const std::vector<Button*>& reachable) {
    Button* from = focus_.get();
    if (!from) return;
    const Vec2 origin = Centre(from);
    // Ahead within 45 degrees either side first, then within about 63; straight ahead
    // wins over a nearer button off to the side.
    Button* best = nullptr;
    for (float cone : {1.f, 2.f}) {
        float bestScore = 0;
        for (Button* b : reachable) {
            if (b == from) continue;
            const Vec2 d = Centre(b) - origin;
            const float along = d.x * dir.x + d.y * dir.y;
            const float across = std::fabs(d.x * dir.y - d.y * dir.x);
            if (along <= 1e-4f || across > cone * along) continue;
            const float score = along + 3 * across;
            if (!best || score < bestScore) {
                best = b;
                bestScore = score;
            }
        }
        if (best) break;
    }
    if (best) Focus(best);
}

void KeyboardNavigator::Cycle(const std::vector<Button*>& reachable) {
    if (reachable.empty()) return;
    // The topmost open panel is the panel of the topmost reachable button.
    const GameObject* panel = PanelOf(reachable.back());
    std::vector<Button*> members;
    for (Button* b : reachable)
        if (PanelOf(b) == panel) members.push_back(b);
    // Reading order: rows from the top (buttons less than half a height apart share a
    // row), then left to right.
    std::stable_sort(members.begin(), members.end(), [](Button* a, Button* b) { return Centre(a).y > Centre(b).y; });
    std::vector<std::pair<int, Button*>> rows;
    int row = 0;
    float rowY = members.empty() ? 0 : Centre(members.front()).y;
    for (Button* b : members) {
        Widget* w = HitArea(*b);
        const float tolerance = w ? (w->SeenMax().y - w->SeenMin().y) / 2 : 0.01f;
        if (rowY - Centre(b).y > tolerance) {
            ++row;
            rowY = Centre(b).y;
        }
        rows.emplace_back(row, b);
    }
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) {
        return a.first != b.first ? a.first < b.first : Centre(a.second).x < Centre(b.second).x;
    });
    for (size_t i = 0; i < rows.size(); ++i) members[i] = rows[i].second;
    auto it = std::find(members.begin(), members.end(), focus_.get());
    Focus(it == members.end() || std::next(it) == members.end() ? members.front() : *std::next(it));
}

bool KeyboardNavigator::ClickNamed(const std::vector<std::string>& names, const std::vector<Button*>& reachable) {
    for (const std::string& name : names)
        for (Button* b : reachable)
            if (b->gameObject()->name == name) {
                b->Click();
                return true;
            }
    return false;
}

void KeyboardNavigator::Update() {
    if (Button* f = flashed_.get(); f && Time::unscaledTime() >= flashUntil_) {
        f->SetPressed(false);
        flashed_ = nullptr;
    }
    if (Input::GetMouseButtonDown(0)) visible_ = false;
    const bool arrows = Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::Up) ||
                        Input::GetKeyDown(Key::Down);
    const bool activate = Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space);
    const bool tab = Input::GetKeyDown(Key::Tab);
    bool named = false;
    for (auto& [key, names] : Table()) named |= Input::GetKeyDown(key);
    if (!arrows && !activate && !tab && !named) return;

    Scene& scene = *gameObject()->scene();
    std::vector<Button*> reachable = ReachableButtons(scene);
    for (auto& [key, names] : Table())
        if (Input::GetKeyDown(key) && ClickNamed(names, reachable)) return;
    if (!arrows && !activate && !tab) return;

    Button* current = focus_.get();
    const bool focusReachable = current && std::find(reachable.begin(), reachable.end(), current) != reachable.end();
    if (!focusReachable) {
        Vec2 from = haveLastFocus_ ? lastFocus_ : (Camera::main() ? Camera::main()->center() : Vec2{0, 0});
        focus_ = nullptr;
        if (Button* b = Nearest(from, reachable)) Focus(b);
    }
    // The first key only shows where the cursor is.
    if (!visible_ || !focusReachable) {
        visible_ = focus_.get() != nullptr;
        if (!tab) return;
    }
    if (tab) Cycle(reachable);
    else if (activate) {
        if (Button* b = focus_.get()) {
            // The same pressed-in look a tap gives, for a moment.
            b->SetPressed(true);
            flashed_ = b;
            flashUntil_ = Time::unscaledTime() + kFlashSeconds;
            b->Click();
        }
    } else if (Input::GetKeyDown(Key::Left)) Move(Vec2::left(), reachable);
    else if (Input::GetKeyDown(Key::Right)) Move(Vec2::right(), reachable);
    else if (Input::GetKeyDown(Key::Up)) Move(Vec2::up(), reachable);
    else if (Input::GetKeyDown(Key::Down)) Move(Vec2::down(), reachable);
}

void KeyboardNavigator::OnGUI() {
    GameObject* cursor = cursor_.get();
    if (!cursor) return;
    Button* b = focus_.get();
    if (visible_ && b && ui::EventSystem::ButtonAt(*gameObject()->scene(), Centre(b)) != b) {
        // Covered (a panel opened over it) or switched off: the cursor moves to the nearest
        // button that can still be reached, such as the panel's own.
        focus_ = nullptr;
        if ((b = Nearest(lastFocus_, ReachableButtons(*gameObject()->scene())))) Focus(b);
    }
    Widget* area = b && visible_ ? HitArea(*b) : nullptr;
    if (!area) {
        if (cursor->activeSelf()) cursor->SetActive(false);
        return;
    }
    // Cursor coordinates are canvas units under this object's 0.01 scale, where the button is seen.
    const float units = Canvas::kUnitsPerWorldUnit;
    const Vec2 lo = area->SeenMin(), hi = area->SeenMax();
    lastFocus_ = (lo + hi) * 0.5f;
    cursor->SetLocalPosition(Vec3(lastFocus_ * units));
    auto* img = cursor->GetComponent<Image>();
    img->size = (hi - lo) * (units * kCursorMargin);
    // A slow pulse in real time, so the cursor stays lively while the game is paused.
    const float pulse = 1 + 0.035f * std::sin(static_cast<float>(Time::unscaledTime()) * 6.2831853f * 1.2f);
    cursor->visual.scale = {pulse, pulse};
    if (!cursor->activeSelf()) cursor->SetActive(true);
}

}  // namespace pl

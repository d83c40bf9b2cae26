/*
 * Keeps the current input in one static State, written by the backend calls and read by the
 * getters. BeginFrame has to run before SetPointer and SetKey in a frame, since it wipes the down
 * and up edges they record. Held buttons and keys carry over until a call changes them.
 */
#include "platform/core/Input.h"

#include <array>

namespace pl {
namespace {
struct State {
    Vec2 mouse;
    bool held = false, down = false, up = false;
    std::vector<Touch> touches;
    std::array<bool, static_cast<size_t>(Key::Count)> keys{}, keysDown{}, keysUp{};
};
State& S() {
    static State s;
    return s;
}
size_t K(Key k) { return static_cast<size_t>(k); }
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
Vec2 Input::mousePosition() { return S().mouse; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// at() throws std::out_of_range for an index outside the list; a negative one turns into a huge
// size_t and throws too.
const Touch& Input::GetTouch(int i) { return S().touches.at(static_cast<size_t>(i)); }
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetKey(Key k) { return S().keys[K(k)]; }
bool Input::GetKeyDown(Key k) { return S().keysDown[K(k)]; }
bool Input::GetKeyUp(Key k) { return S().keysUp[K(k)]; }

void Input::BeginFrame() {
    auto& s = S();
    s.down = s.up = false;
    s.keysDown.fill(false);
    s.keysUp.fill(false);
    // Touches that ended last frame are gone; the rest are stationary until moved.
    std::vector<Touch> kept;
    for (auto t : s.touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        kept.push_back(t);
    }
    s.touches = kept;
}

void Input::SetPointer(Vec2 screenPos, bool pressed) {
    auto& s = S();
    s.mouse = screenPos;
    // Edges come from comparing with the previous held value, so repeated presses report down
    // once. A press and release between two BeginFrame calls leave both down and up set.
    if (pressed && !s.held) s.down = true;
    if (!pressed && s.held) s.up = true;
    s.held = pressed;
}

void Input::SetTouches(std::vector<Touch> touches) { S().touches = std::move(touches); }

void Input::SetKey(Key k, bool pressed) {
    auto& s = S();
    if (pressed && !s.keys[K(k)]) s.keysDown[K(k)] = true;
    if (!pressed && s.keys[K(k)]) s.keysUp[K(k)] = true;
    s.keys[K(k)] = pressed;
}

void Input::Reset() { S() = State{}; }

}  // namespace pl

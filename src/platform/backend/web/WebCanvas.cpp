#include "platform/backend/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/services/Application.h"

namespace pl {
namespace {

// The page's CSS safe-area insets (env(safe-area-inset-*)), read from a probe element the
// page keeps; all zero when the page has none.
EM_JS(void, pl_web_safe_area, (double* out), {
    var probe = document.getElementById('safe-area-probe');
    var cs = probe ? getComputedStyle(probe) : null;
    var read = function(name) { return cs ? (parseFloat(cs.getPropertyValue(name)) || 0) : 0; };
    HEAPF64[(out >> 3) + 0] = read('padding-left');
    HEAPF64[(out >> 3) + 1] = read('padding-top');
    HEAPF64[(out >> 3) + 2] = read('padding-right');
    HEAPF64[(out >> 3) + 3] = read('padding-bottom');
});

Key MapKey(const char* key) {
    struct Entry { const char* name; Key key; };
    static const Entry keys[] = {
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down},
        {"Enter", Key::Enter},    {" ", Key::Space},          {"Escape", Key::Escape}, {"Tab", Key::Tab},
        {"h", Key::H},            {"H", Key::H},              {"s", Key::S},          {"S", Key::S},
        {"p", Key::P},            {"P", Key::P},
    };
    for (const Entry& e : keys)
        if (std::strcmp(e.name, key) == 0) return e.key;
    return Key::None;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* canvas = static_cast<WebCanvas*>(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        WebCanvas::PointerEvent::Kind kind = WebCanvas::PointerEvent::Move;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) kind = WebCanvas::PointerEvent::Press;
        else if (type == EMSCRIPTEN_EVENT_TOUCHEND) kind = WebCanvas::PointerEvent::Release;
        else if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) kind = WebCanvas::PointerEvent::Cancel;
        canvas->Queue({kind, static_cast<int>(t.identifier), static_cast<float>(t.targetX), static_cast<float>(t.targetY)});
    }
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    auto* canvas = static_cast<WebCanvas*>(user);
    WebCanvas::PointerEvent::Kind kind = WebCanvas::PointerEvent::Move;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) kind = WebCanvas::PointerEvent::Press;
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP) kind = WebCanvas::PointerEvent::Release;
    canvas->Queue({kind, -1, static_cast<float>(e->targetX), static_cast<float>(e->targetY)});
    return type != EMSCRIPTEN_EVENT_MOUSEMOVE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    const Key k = MapKey(e->key);
    if (k == Key::None) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) {
        // A held arrow or Tab keeps stepping the keyboard cursor.
        Input::SetKey(k, false);
    }
    Input::SetKey(k, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;  // Tab and the arrows stay in the game, the page does not scroll
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    auto* canvas = static_cast<WebCanvas*>(user);
    const bool wasHidden = canvas->hidden();
    canvas->SetHidden(e->hidden);
    Log::Info(e->hidden ? "The page is hidden: the game stands still" : "The page is shown again");
    // A hidden page may be closed or killed without another word: the game keeps what it
    // holds now, as when a desktop window is minimised. The main loop is between frames.
    if (e->hidden && !wasHidden) Application::NotifySuspend();
    return EM_FALSE;
}

EM_BOOL HandleContextLost(int, const void*, void* user) {
    static_cast<WebCanvas*>(user)->OnContextLost();
    Log::Info("The WebGL context was lost: waiting for the browser to give it back");
    return EM_TRUE;  // preventing the default lets the browser restore it
}

EM_BOOL HandleContextRestored(int, const void*, void* user) {
    static_cast<WebCanvas*>(user)->OnContextRestored();
    return EM_TRUE;
}

int CreateContext(const char* selector) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_TRUE;
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attrs);
    if (context <= 0) return 0;
    emscripten_webgl_make_context_current(context);
    return static_cast<int>(context);
}

}  // namespace

WebCanvas::WebCanvas(const std::string& selector) : selector_(selector) {
    const char* s = selector_.c_str();
    context_ = CreateContext(s);
    if (!ok()) {
        Log::Error("No WebGL context can be made on " + selector_);
        return;
    }
    emscripten_set_touchstart_callback(s, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(s, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(s, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(s, this, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(s, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(s, this, EM_FALSE, OnMouse);
    // A button let go outside the canvas still ends the press.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_webglcontextlost_callback(s, this, EM_FALSE, HandleContextLost);
    emscripten_set_webglcontextrestored_callback(s, this, EM_FALSE, HandleContextRestored);
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = visibility.hidden;
    UpdateSize();
}

WebCanvas::~WebCanvas() {
    if (!ok()) return;
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(context_);
}

void WebCanvas::OnContextRestored() {
    // The browser's context is back, but every GL object of the old one is gone: start a
    // fresh context on the canvas so the renderer can build its objects again.
    emscripten_webgl_destroy_context(context_);
    context_ = CreateContext(selector_.c_str());
    lost_ = false;
    restored_ = ok();
    Log::Info(ok() ? "The WebGL context is back: pictures and letters are sent again" : "The WebGL context could not be made again");
}

bool WebCanvas::TakeRestored() {
    const bool r = restored_;
    restored_ = false;
    return r;
}

void WebCanvas::UpdateSize() {
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth_, &cssHeight_);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    if (w != width_ || h != height_) {
        emscripten_set_canvas_element_size(selector_.c_str(), w, h);
        width_ = w;
        height_ = h;
    }
    Screen::SetSize(width_, height_);
    double inset[4] = {0, 0, 0, 0};
    pl_web_safe_area(inset);
    const auto px = [&](double css) { return static_cast<float>(css * ratio); };
    Screen::SetSafeArea({px(inset[0]), px(inset[1]), px(inset[2]), px(inset[3])});
}

Vec2 WebCanvas::ToScreen(float x, float y) const {
    const double sx = cssWidth_ > 0 ? width_ / cssWidth_ : 1, sy = cssHeight_ > 0 ? height_ / cssHeight_ : 1;
    return {static_cast<float>(x * sx), static_cast<float>(height_ - y * sy)};
}

// Applies one event; false when it has to wait for the next frame (anything of the pointer
// after its press or release, or the end of a touch that began in this frame).
bool WebCanvas::Apply(const PointerEvent& e, std::vector<Touch>& touches, std::vector<int>& begun, bool& pointerEdge) {
    const Vec2 at = ToScreen(e.x, e.y);
    const bool isPointer = e.id == -1 || e.id == pointerFinger_ || (e.kind == PointerEvent::Press && pointerFinger_ == -2);
    const bool edge = e.kind != PointerEvent::Move;
    // After a press or release the pointer stays put until the next frame: a move that came
    // after the release would otherwise carry the release to where the next tap begins.
    if (isPointer && pointerEdge) return false;
    if (e.id >= 0) {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        const bool begunNow = std::find(begun.begin(), begun.end(), e.id) != begun.end();
        if ((e.kind == PointerEvent::Release || e.kind == PointerEvent::Cancel) && begunNow) return false;
        if (e.kind == PointerEvent::Press) {
            if (it == touches.end()) it = touches.insert(touches.end(), Touch{e.id, at, {}, TouchPhase::Began});
            begun.push_back(e.id);
        } else if (it != touches.end()) {
            it->deltaPosition = it->deltaPosition + (at - it->position);
            it->position = at;
            if (e.kind == PointerEvent::Release) it->phase = TouchPhase::Ended;
            else if (e.kind == PointerEvent::Cancel) it->phase = TouchPhase::Canceled;
            else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
    }
    if (!isPointer) return true;
    if (e.kind == PointerEvent::Press) {
        pointerFinger_ = e.id;
        pointerHeld_ = true;
    } else if (edge) {
        pointerFinger_ = -2;
        pointerHeld_ = false;
    }
    // The position goes in first, so a press lands where the finger is.
    Input::SetPointer(at, pointerHeld_);
    if (edge) pointerEdge = true;
    return true;
}

void WebCanvas::DeliverInput() {
    std::vector<Touch> touches = Input::touches();
    std::vector<int> begun;
    bool pointerEdge = false;
    while (!events_.empty() && Apply(events_.front(), touches, begun, pointerEdge)) events_.pop_front();
    Input::SetTouches(std::move(touches));
}

}  // namespace pl

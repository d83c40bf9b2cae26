/*
 * Opens a GLFW window with an OpenGL ES 2 context and turns its callbacks into game input. The
 * constructor initialises GLFW, creates the window, makes its context current and registers the
 * static callbacks, which find their object again through the window's user pointer. Pointer and
 * key events reach Input while PollEvents, WaitEvents or SetSize runs. The last GLFW error text
 * and the count of open windows are shared by the whole process.
 */
#include "platform/backend/desktop/GlfwWindow.h"

#include <chrono>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/services/Clipboard.h"

namespace pl {
namespace {

std::string lastGlfwError;
// Raised only once a window exists and lowered by its destructor; above zero it proves that a
// display is reachable without another Init.
int openWindows = 0;

// GLFW reports failures through this callback, so the text is kept here for whoever notices the
// failed call afterwards.
void OnError(int, const char* text) { lastGlfwError = text ? text : "unknown"; }

// Keys without a case become Key::None, which OnKey drops. Both Enter keys give the same Key.
Key MapKey(int key) {
    switch (key) {
        case GLFW_KEY_LEFT: return Key::Left;
        case GLFW_KEY_RIGHT: return Key::Right;
        case GLFW_KEY_UP: return Key::Up;
        case GLFW_KEY_DOWN: return Key::Down;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER: return Key::Enter;
        case GLFW_KEY_SPACE: return Key::Space;
        case GLFW_KEY_ESCAPE: return Key::Escape;
        case GLFW_KEY_TAB: return Key::Tab;
        case GLFW_KEY_H: return Key::H;
        case GLFW_KEY_S: return Key::S;
        case GLFW_KEY_P: return Key::P;
        default: return Key::None;
    }
}

double initMilliseconds = 0;  // the first glfwInit: connecting to the window system

bool Init() {
    // Set before glfwInit, which GLFW allows, so that the reason for a failed initialisation is
    // caught too.
    glfwSetErrorCallback(OnError);
    // Zero means that no successful initialisation was timed yet. Later calls find GLFW already
    // running and return almost at once, so they must not overwrite the first figure.
    const bool first = initMilliseconds == 0;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = glfwInit() == GLFW_TRUE;
    if (first && ok)
        initMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ok;
}

// About 80% of the primary screen's work area, at 16:9.
void DefaultSize(int& w, int& h) {
    // These values stand when there is no monitor or its work area is empty.
    w = 1280;
    h = 720;
    GLFWmonitor* m = glfwGetPrimaryMonitor();
    if (!m) return;
    int x = 0, y = 0, aw = 0, ah = 0;
    glfwGetMonitorWorkarea(m, &x, &y, &aw, &ah);
    if (aw <= 0 || ah <= 0) return;
    float scaleX = 1, scaleY = 1;
    glfwGetMonitorContentScale(m, &scaleX, &scaleY);
    // With GLFW_SCALE_TO_MONITOR the size asked for is in unscaled units.
    float fw = static_cast<float>(aw) * 0.8f / std::max(1.f, scaleX), fh = static_cast<float>(ah) * 0.8f / std::max(1.f, scaleY);
    // Shrinks whichever side is too long for 16:9. A work area of 1920x1040 at scale 1 gives
    // 1536x832, which is wider than 16:9, so the width becomes 832 * 16 / 9 and the window
    // 1479x832.
    if (fw / fh > 16.f / 9.f) fw = fh * 16.f / 9.f;
    else fh = fw * 9.f / 16.f;
    // On a small screen these minimums win, even over the 80% share.
    w = std::max(640, static_cast<int>(fw));
    h = std::max(360, static_cast<int>(fh));
}

}  // namespace

double GlfwWindow::ConnectMilliseconds() { return initMilliseconds; }

bool GlfwWindow::DisplayAvailable(std::string* why) {
    if (openWindows > 0) return true;
    if (!Init()) {
        if (why) *why = lastGlfwError;
        return false;
    }
    return true;
}

GlfwWindow::GlfwWindow(const Options& o) {
    if (!Init()) {
        Log::Error("No window can be opened: " + lastGlfwError);
        return;
    }
    int w = o.width, h = o.height;
    // One missing dimension is enough to replace both.
    if (w <= 0 || h <= 0) DefaultSize(w, h);
    // OpenGL ES 2 through the native context first, EGL second; multisampling when offered.
    const int apis[] = {GLFW_NATIVE_CONTEXT_API, GLFW_EGL_CONTEXT_API};
    // The order is native then EGL with 4 samples, then native and EGL without multisampling; the
    // first window that opens ends both loops. When all four attempts fail, the log shows the
    // latest error text.
    for (int samples : {4, 0}) {
        for (int api : apis) {
            // Window hints persist from one creation to the next, so each attempt starts from the
            // defaults.
            glfwDefaultWindowHints();
            glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
            glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
            glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
            glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
            glfwWindowHint(GLFW_SAMPLES, samples);
            glfwWindowHint(GLFW_RESIZABLE, o.resizable ? GLFW_TRUE : GLFW_FALSE);
            glfwWindowHint(GLFW_VISIBLE, o.visible ? GLFW_TRUE : GLFW_FALSE);
            glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
            if (!o.appId.empty()) {
                glfwWindowHintString(GLFW_X11_CLASS_NAME, o.appId.c_str());
                glfwWindowHintString(GLFW_X11_INSTANCE_NAME, o.title.c_str());
            }
            window_ = glfwCreateWindow(w, h, o.title.c_str(), nullptr, nullptr);
            if (window_) break;
        }
        if (window_) break;
    }
    if (!window_) {
        Log::Error("No OpenGL ES 2 window can be opened: " + lastGlfwError);
        return;
    }
    ++openWindows;
    // The swap interval and all GL calls act on the current context, so this comes before any of
    // them.
    glfwMakeContextCurrent(window_);
    // The callbacks keep this raw address, so the object must stay where it is; copying is deleted
    // in the class.
    glfwSetWindowUserPointer(window_, this);
    glfwSetMouseButtonCallback(window_, OnMouseButton);
    glfwSetCursorPosCallback(window_, OnCursor);
    glfwSetKeyCallback(window_, OnKey);
    glfwSetWindowRefreshCallback(window_, OnRefresh);
    glfwSetWindowSizeLimits(window_, 320, 180, GLFW_DONT_CARE, GLFW_DONT_CARE);
    // Sharing copies the game's text to the system clipboard.
    Clipboard::SetBackend([win = window_](const std::string& text) { glfwSetClipboardString(win, text.c_str()); });
}

// GLFW stays initialised until the process ends: terminating it unloads the GL driver,
// which makes every later window slower to open and hides the driver's own allocations
// from leak checkers' suppressions.
GlfwWindow::~GlfwWindow() {
    if (!window_) return;
    // The clipboard function holds the raw window handle, so it is removed before the window is
    // destroyed.
    Clipboard::SetBackend(nullptr);
    glfwDestroyWindow(window_);
    --openWindows;
}

void GlfwWindow::OnRefresh(GLFWwindow* w) {
    if (auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w))) self->refresh_ = true;
}

// Reading clears the request. The flag starts out true, so the first call reports one even if no
// refresh event came.
bool GlfwWindow::TakeRefreshRequest() {
    const bool asked = refresh_;
    refresh_ = false;
    return asked;
}

// A window that failed to open counts as closing, so a loop that waits for this ends.
bool GlfwWindow::ShouldClose() const { return !window_ || glfwWindowShouldClose(window_); }
bool GlfwWindow::Iconified() const { return window_ && glfwGetWindowAttrib(window_, GLFW_ICONIFIED); }
void GlfwWindow::PollEvents() { glfwPollEvents(); }
void GlfwWindow::WaitEvents(double timeout) { glfwWaitEventsTimeout(timeout); }
void GlfwWindow::SwapBuffers() { glfwSwapBuffers(window_); }
void GlfwWindow::SetSwapInterval(int interval) { glfwSwapInterval(interval); }
void GlfwWindow::FramebufferSize(int& width, int& height) const { glfwGetFramebufferSize(window_, &width, &height); }

void GlfwWindow::SetSize(int width, int height) {
    glfwSetWindowSize(window_, width, height);
    glfwPollEvents();
}

// Window coordinates (top-left origin, screen units) to framebuffer pixels from the bottom.
void GlfwWindow::Pointer(double x, double y) {
    int ww = 1, wh = 1, fw = 1, fh = 1;
    glfwGetWindowSize(window_, &ww, &wh);
    glfwGetFramebufferSize(window_, &fw, &fh);
    // With a 1280x720 window on a 2560x1440 framebuffer both factors are 2, so the cursor at (100,
    // 50) becomes (200, 1340). A window size of zero falls back to a factor of 1 instead of
    // dividing by it.
    const double sx = ww > 0 ? static_cast<double>(fw) / ww : 1, sy = wh > 0 ? static_cast<double>(fh) / wh : 1;
    Input::SetPointer({static_cast<float>(x * sx), static_cast<float>(fh - y * sy)}, held_);
}

void GlfwWindow::OnMouseButton(GLFWwindow* w, int button, int action, int) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
    if (!self || button != GLFW_MOUSE_BUTTON_LEFT) return;
    // Cursor events carry no button state, so it is remembered here and Pointer passes it along
    // with every move.
    self->held_ = action == GLFW_PRESS;
    double x = 0, y = 0;
    // Button events carry no position, so it is asked for.
    glfwGetCursorPos(w, &x, &y);
    self->Pointer(x, y);
}

void GlfwWindow::OnCursor(GLFWwindow* w, double x, double y) {
    if (auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w))) self->Pointer(x, y);
}

void GlfwWindow::OnKey(GLFWwindow*, int key, int, int action, int) {
    Key k = MapKey(key);
    if (k == Key::None) return;
    if (action == GLFW_REPEAT) {
        // A held arrow or Tab keeps stepping the keyboard cursor.
        if (k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down || k == Key::Tab) {
            // Releasing first makes the repeat arrive as a new press; setting a key that is
            // already down would change nothing in its state.
            Input::SetKey(k, false);
            Input::SetKey(k, true);
        }
        return;
    }
    Input::SetKey(k, action == GLFW_PRESS);
}

}  // namespace pl

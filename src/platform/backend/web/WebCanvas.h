#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace pl {

// The page's canvas as the game's window: a WebGL 1 context and the browser's touch,
// mouse, key, resize, visibility and context-loss events, through emscripten/html5.h.
// Touches become the engine's touches with the first finger as the pointer; the browser's
// own gestures on the canvas (scroll, pinch-zoom, pull-to-refresh, emulated mouse events)
// are prevented.
class WebCanvas {
public:
    explicit WebCanvas(const std::string& selector = "#canvas");
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    bool ok() const { return context_ > 0; }
    // Sizes the drawing buffer to the canvas's CSS size times the pixel ratio and reports
    // it, with the safe-area insets, to pl::Screen.
    void UpdateSize();
    // Hands the input that arrived since the last frame to pl::Input. The pointer changes
    // at most once a frame (pressed or released, where it happened), so taps that came
    // between two frames are seen one after the other, each where it was made.
    void DeliverInput();

    bool hidden() const { return hidden_; }
    bool contextLost() const { return lost_; }
    // True once after the browser gave a lost context back (a new context is current).
    bool TakeRestored();

    // Event plumbing (called from the browser's callbacks).
    struct PointerEvent {
        enum Kind { Press, Move, Release, Cancel } kind;
        int id;  // finger id; -1 for the mouse
        float x, y;  // CSS pixels from the canvas's top-left
    };
    void Queue(const PointerEvent& e) { events_.push_back(e); }
    void SetHidden(bool hidden) { hidden_ = hidden; }
    void OnContextLost() { lost_ = true; }
    void OnContextRestored();

private:
    Vec2 ToScreen(float x, float y) const;
    bool Apply(const PointerEvent& e, std::vector<Touch>& touches, std::vector<int>& begun, bool& pointerEdge);

    std::string selector_;
    int context_ = 0;
    bool hidden_ = false, lost_ = false, restored_ = false;
    double cssWidth_ = 1, cssHeight_ = 1;
    int width_ = 1, height_ = 1;
    std::deque<PointerEvent> events_;
    int pointerFinger_ = -2;  // the finger that drives the pointer; -2 none
    bool pointerHeld_ = false;
};

}  // namespace pl

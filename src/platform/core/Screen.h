#pragma once
#include "platform/core/Math.h"

namespace pl {

struct ScreenInsets { float left = 0, top = 0, right = 0, bottom = 0; };

// The window's drawable size in pixels, the canvas whose shape follows it and the part of
// the window that the device leaves clear (notch, rounded corners, home bar).
class Screen {
public:
    // The landscape canvas, and the width of the portrait one.
    static constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;
    // The portrait canvas is 1080 wide and between 4:3 (tablets) and 21:9 (tall phones) high;
    // a window outside that range shows it letterboxed.
    static constexpr float kMinPortraitShape = 4.f / 3.f, kMaxPortraitShape = 21.f / 9.f;

    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) { width_ = w > 0 ? w : 1; height_ = h > 0 ? h : 1; }

    // Taller than wide: the canvas stands upright and the board's view turns a quarter.
    static bool portrait() { return height_ > width_; }
    // The canvas in canvas units: 1920 × 1080 in landscape, 1080 × (1080 × the window's
    // shape) in portrait.
    static Vec2 CanvasSize();

    struct Rect { float x, y, w, h; };  // pixels, origin bottom-left
    // The largest rectangle of the canvas's shape centred in the window: the canvas is
    // scaled uniformly into it.
    static Rect Viewport();

    // Insets from the window's edges, in pixels, that controls keep clear of. The backend
    // reports them (a phone's notch and corners); 0 where there are none.
    using Insets = ScreenInsets;
    static void SetSafeArea(const Insets& pixels) { safe_ = pixels; }
    static const Insets& safeArea() { return safe_; }
    // The safe part of the canvas, in canvas units around the canvas's centre: lower-left
    // and upper-right corners.
    static Vec2 SafeMin();
    static Vec2 SafeMax();

private:
    static inline int width_ = 1920, height_ = 1080;
    static inline ScreenInsets safe_{};
};

}  // namespace pl

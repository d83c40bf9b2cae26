/*
 * Fits a canvas of fixed or clamped shape into the window and converts the device's insets to
 * canvas units. CanvasSize picks the shape, Viewport centres it in pixels, and SafeMin and SafeMax
 * build on both.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace pl {

Vec2 Screen::CanvasSize() {
    if (!portrait()) return {kReferenceWidth, kReferenceHeight};
    // A 1000 x 3000 window has shape 3, clamped to 7/3, which gives a canvas of 1080 x 2520.
    const float shape = std::clamp(static_cast<float>(height_) / static_cast<float>(width_), kMinPortraitShape,
                                   kMaxPortraitShape);
    return {kReferenceHeight, kReferenceHeight * shape};
}

Screen::Rect Screen::Viewport() {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const Vec2 canvas = CanvasSize();
    const float aspect = canvas.x / canvas.y;
    // The window is wider than the canvas, so bands go left and right: 2400 x 1080 gives a 1920
    // wide view at x = 240.
    if (w / h > aspect) {
        const float vw = h * aspect;
        return {(w - vw) / 2, 0, vw, h};
    }
    const float vh = w / aspect;
    return {0, (h - vh) / 2, w, vh};
}

namespace {
// How far an inset of the window reaches into the view, in canvas units (a letterbox band
// already keeps part of it clear).
float IntoView(float insetPixels, float bandPixels, float unitsPerPixel) {
    return std::max(0.f, insetPixels - bandPixels) * unitsPerPixel;
}
}  // namespace

Vec2 Screen::SafeMin() {
    const Rect v = Viewport();
    const Vec2 canvas = CanvasSize();
    // In that window one pixel is one unit, so a left inset of 300 reaches 60 past the band and
    // the left edge moves from -960 to -900.
    const float units = canvas.x / v.w;
    return {-canvas.x / 2 + IntoView(safe_.left, v.x, units), -canvas.y / 2 + IntoView(safe_.bottom, v.y, units)};
}

Vec2 Screen::SafeMax() {
    const Rect v = Viewport();
    const Vec2 canvas = CanvasSize();
    const float units = canvas.x / v.w;
    const float right = static_cast<float>(width_) - v.x - v.w, top = static_cast<float>(height_) - v.y - v.h;
    return {canvas.x / 2 - IntoView(safe_.right, right, units), canvas.y / 2 - IntoView(safe_.top, top, units)};
}

}  // namespace pl

#pragma once
#include "platform/core/Math.h"

namespace pl {

// The window's drawable size in pixels and the letterboxed game view inside it.
class Screen {
public:
    static constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) { width_ = w > 0 ? w : 1; height_ = h > 0 ? h : 1; }

    struct Rect { float x, y, w, h; };  // pixels, origin bottom-left

    // How far a notch, a rounded corner or a system bar reaches in from each edge, in
    // pixels. The backend reports it; controls stay inside.
    struct Insets { float left, top, right, bottom; };
    static const Insets& safeArea() { return safeArea_; }
    static void SetSafeArea(const Insets& insets) { safeArea_ = insets; }
    // The largest 16:9 rectangle centred in the window: the canvas is scaled uniformly into it.
    static Rect Viewport();

private:
    static inline int width_ = 1920, height_ = 1080;
    static inline Insets safeArea_{0, 0, 0, 0};
};

}  // namespace pl

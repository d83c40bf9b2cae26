#include "platform/core/Screen.h"

namespace pl {

Screen::Rect Screen::Viewport() {
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    float aspect = kReferenceWidth / kReferenceHeight;
    if (w / h > aspect) {
        float vw = h * aspect;
        return {(w - vw) / 2, 0, vw, h};
    }
    float vh = w / aspect;
    return {0, (h - vh) / 2, w, vh};
}

}  // namespace pl

#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace pl {
struct DrawItem;
}

namespace pl::gfx {

class RenderFrame;

// Turns a polyline item into a strip: width and colour run from the start values to the
// end values along its length, corners are mitred, and a one-pixel feather on both sides
// keeps the edges smooth without multisampling.
class LineMesher {
public:
    LineMesher(int whitePage, float whiteU, float whiteV) : page_(whitePage), u_(whiteU), v_(whiteV) {}
    void Add(const DrawItem& item, float pixelsPerWorld, RenderFrame& out);

private:
    int page_;
    float u_, v_;
    std::vector<Vec2> pts_;  // kept from line to line, so that drawing asks the heap for nothing
    std::vector<float> along_;
};

}  // namespace pl::gfx

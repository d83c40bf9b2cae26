#pragma once
#include <utility>
#include <vector>

namespace pl {

// A piecewise-linear curve over a clip's time in seconds; holds its ends outside the keys.
struct Curve {
    std::vector<std::pair<float, float>> keys;  // (time, value), sorted by time
    bool empty() const { return keys.empty(); }
    float Evaluate(float t) const;
};

}  // namespace pl

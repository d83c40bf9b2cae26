/*
 * Finds the first key at or after the time and interpolates from the key before it.
 */
#include "platform/anim/Curve.h"

#include <cstddef>

namespace pl {

float Curve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        auto [t1, v1] = keys[i];
        if (t <= t1) {
            auto [t0, v0] = keys[i - 1];
            // With keys (0, 1) and (0.2, 2), time 0.05 gives u = 0.25 and value 1.25.
            float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
            return v0 + (v1 - v0) * u;
        }
    }
    return keys.back().second;
}

}  // namespace pl

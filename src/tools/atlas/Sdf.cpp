/*
 * Builds shapes as closures that map a pixel position to a signed distance. Primitives capture
 * their geometry; combinators take whole fields by value, move them into a new closure and call
 * them when it is evaluated, so a picture is a tree of nested calls walked again for every point
 * asked about. Regular polygons, stars and hearts only generate vertices and leave the distance
 * work to Polygon. Joins made with min and max keep the sign right, but in places they give only a
 * bound on the true distance, which shows when the result is later offset or blurred.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pl::atlas::sdf {

namespace {

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // h is how far along a to b the nearest point lies, clamped so that points past an end measure
    // to that end. A zero-length segment would divide by zero, so it counts as the single point a.
    const float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h);
}

}  // namespace

Sdf Circle(Vec2 c, float r) {
    return [=](Vec2 p) { return Length(p - c) - r; };
}

Sdf RoundedBox(Vec2 c, Vec2 half, float radius) {
    // Caps the radius at the smaller half side: half {12, 3} with radius 5 is drawn with radius 3,
    // a pill.
    radius = std::min({radius, half.x, half.y});
    return [=](Vec2 p) {
        // Measures to a box shrunk by the radius, then takes the radius off again, which rounds
        // the corners. With half {10, 10}, radius 4 and p 10 px right of the centre, qx is 4 and
        // qy is -6, so the result is 4 + 0 - 4 = 0, exactly on the edge.
        const float qx = std::fabs(p.x - c.x) - half.x + radius;
        const float qy = std::fabs(p.y - c.y) - half.y + radius;
        const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        // Distance to the nearest edge, signed by the even-odd crossing rule.
        float d = 1e30f;
        bool inside = false;
        const size_t n = v.size();
        // j trails i by one and starts at the last vertex, so the closing edge is included. With
        // no vertices the loop never runs and the field stays at 1e30, outside everywhere.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            d = std::min(d, SegmentDistance(p, v[j], v[i]));
            const Vec2 a = v[j], b = v[i];
            // The strict comparison on both ends counts a vertex shared by two edges once, and it
            // lets through only edges with a.y != b.y, so the division is never by zero.
            if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
                inside = !inside;
            }
        }
        return inside ? -d : d;
    };
}

Sdf RegularPolygon(Vec2 c, float r, int sides, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        // The quarter turn taken off puts the first vertex straight up when rotation is 0, because
        // y grows downwards.
        const float a = rotation + 2.0f * std::numbers::pi_v<float> * i / sides - std::numbers::pi_v<float> / 2;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return Polygon(std::move(pts));
}

Sdf Star(Vec2 c, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> pts;
    // Vertices alternate between the outer and inner radius, half a point apart: 5 points give 10
    // vertices at 36 degree steps.
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = rotation + std::numbers::pi_v<float> * i / points - std::numbers::pi_v<float> / 2;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return Polygon(std::move(pts));
}

Sdf Capsule(Vec2 a, Vec2 b, float r) {
    return [=](Vec2 p) { return SegmentDistance(p, a, b) - r; };
}

Sdf Heart(Vec2 c, float size) {
    // The classic parametric heart, sampled into a fine polygon.
    std::vector<Vec2> pts;
    constexpr int steps = 96;
    const float s = size / 16.0f;
    for (int i = 0; i < steps; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * i / steps;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The raw curve runs from y = -17 at the tip to about 12 at the lobes, so adding 2.5
        // centres it on c. Subtracting turns it the right way up for y growing downwards.
        pts.push_back({c.x + x * s, c.y - (y + 2.5f) * s});
    }
    return Polygon(std::move(pts));
}

Sdf Arc(Vec2 c, float radius, float a0, float a1, float halfWidth) {
    const Vec2 e0{c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)};
    const Vec2 e1{c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)};
    return [=](Vec2 p) {
        const Vec2 d = p - c;
        float a = std::atan2(d.y, d.x);
        // Is the point's angle within the sweep from a0 to a1?
        const float twoPi = 2.0f * std::numbers::pi_v<float>;
        // fmod keeps the sign of its input, so a negative remainder is moved up into 0 to 2 pi.
        float rel = std::fmod(a - a0, twoPi);
        if (rel < 0) rel += twoPi;
        float sweep = std::fmod(a1 - a0, twoPi);
        // An end angle at or before the start wraps round: from pi to 0 gives a sweep of pi,
        // passing over the top of the screen. Equal angles give a full circle.
        if (sweep <= 0) sweep += twoPi;
        float dist;
        if (rel <= sweep) {
            dist = std::fabs(Length(d) - radius);
        } else {
            // Beyond the sweep the nearest part of the arc is one of its end points, which makes
            // the caps round once halfWidth is taken off.
            dist = std::min(Length(p - e0), Length(p - e1));
        }
        return dist - halfWidth;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Sdf Union(std::vector<Sdf> shapes) {
    return [s = std::move(shapes)](Vec2 p) {
        float d = 1e30f;
        for (const Sdf& f : s) d = std::min(d, f(p));
        return d;
    };
}

Sdf Subtract(Sdf from, Sdf cut) {
    // Negating the cut swaps its inside and outside, so the result is negative only inside the
    // first shape and outside the second.
    return [a = std::move(from), b = std::move(cut)](Vec2 p) { return std::max(a(p), -b(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Outline(Sdf shape, float halfWidth) {
    return [s = std::move(shape), halfWidth](Vec2 p) { return std::fabs(s(p)) - halfWidth; };
}

Sdf Offset(Sdf shape, float r) {
    return [s = std::move(shape), r](Vec2 p) { return s(p) - r; };
}

Sdf Translate(Sdf shape, Vec2 by) {
    return [s = std::move(shape), by](Vec2 p) { return s(p - by); };
}

Sdf Rotate(Sdf shape, Vec2 pivot, float radians) {
    // Turns the query point backwards instead of the shape forwards, so positive radians turn the
    // shape clockwise on screen. The sine and cosine are worked out once, not per point.
    const float c = std::cos(-radians), sn = std::sin(-radians);
    return [s = std::move(shape), pivot, c, sn](Vec2 p) {
        const Vec2 d = p - pivot;
        return s({pivot.x + d.x * c - d.y * sn, pivot.y + d.x * sn + d.y * c});
    };
}

Sdf Scale(Sdf shape, Vec2 pivot, float factor) {
    return [s = std::move(shape), pivot, factor](Vec2 p) {
        // Sampling at the shrunken position gives distances in the unscaled shape's units, and
        // multiplying by factor turns them back into pixels. The factor must be above zero, since
        // a negative one would swap inside and outside.
        return s(pivot + (p - pivot) * (1.0f / factor)) * factor;
    };
}

}  // namespace pl::atlas::sdf

#pragma once
#include <functional>
#include <vector>

namespace pl::atlas {

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

// A signed distance field in pixels: negative inside the shape, positive
// outside. Pictures are drawn as fields so that every edge gets exact
// antialiasing and soft shadows come for free. Coordinates are pixels of the
// sprite, y growing downwards.
using Sdf = std::function<float(Vec2)>;

namespace sdf {

Sdf Circle(Vec2 centre, float radius);
// An axis-aligned box with rounded corners.
Sdf RoundedBox(Vec2 centre, Vec2 halfSize, float radius);
// A closed polygon (any winding), exact distance.
Sdf Polygon(std::vector<Vec2> points);
Sdf RegularPolygon(Vec2 centre, float radius, int sides, float rotation);
Sdf Star(Vec2 centre, float outer, float inner, int points, float rotation);
// A line segment with round caps.
Sdf Capsule(Vec2 a, Vec2 b, float radius);
// A heart whose widest half-width is about `size`.
Sdf Heart(Vec2 centre, float size);
// An arc of a circle's outline from angle a0 to a1 (radians, clockwise on
// screen since y grows down), with round caps.
Sdf Arc(Vec2 centre, float radius, float a0, float a1, float halfWidth);

Sdf Union(Sdf a, Sdf b);
Sdf Union(std::vector<Sdf> shapes);
Sdf Subtract(Sdf from, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
// The outline of a shape: a band of halfWidth either side of its edge.
Sdf Outline(Sdf shape, float halfWidth);
// Grows (r > 0) or shrinks (r < 0) a shape, rounding its outer corners.
Sdf Offset(Sdf shape, float r);
Sdf Translate(Sdf shape, Vec2 by);
Sdf Rotate(Sdf shape, Vec2 pivot, float radians);
Sdf Scale(Sdf shape, Vec2 pivot, float factor);

}  // namespace sdf
}  // namespace pl::atlas

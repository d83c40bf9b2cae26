/*
 * Small value types for positions, colours and 2D transforms, with the scalar helpers that go with
 * them. An Affine2 is built by TRS, chained with operator* and then applied to points or
 * directions. Nothing here keeps state, and divisors are not checked.
 */
#pragma once
#include <cmath>

namespace pl {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact float comparison with no tolerance, so two results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 up() { return {0, 1}; }
    static constexpr Vec2 down() { return {0, -1}; }
    static constexpr Vec2 left() { return {-1, 0}; }
    static constexpr Vec2 right() { return {1, 0}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Reads hex as 0xRRGGBB and ignores higher bits: 0xFF8000 gives r = 1, g = 128/255 (about
    // 0.502) and b = 0. Alpha comes only from the second argument.
    static constexpr Color rgb(unsigned hex, float a = 1) {
        return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, a};
    }
};

// 2D affine transform: world = M * local. Columns a,b are the x and y axes, t the origin.
struct Affine2 {
    Vec2 a{1, 0}, b{0, 1}, t{0, 0};
    Vec2 Apply(Vec2 p) const { return {a.x * p.x + b.x * p.y + t.x, a.y * p.x + b.y * p.y + t.y}; }
    Vec2 ApplyVector(Vec2 v) const { return {a.x * v.x + b.x * v.y, a.y * v.x + b.y * v.y}; }
    // The product applies o first, then this transform. The axes of o are directions and must not
    // pick up the translation, so only its origin goes through Apply.
    Affine2 operator*(const Affine2& o) const {
        return {ApplyVector(o.a), ApplyVector(o.b), Apply(o.t)};
    }
    // Scales first, then rotates counter-clockwise, then moves. With pos (5, 0), 90 degrees and
    // scale (2, 1), a is about (0, 2), so local (1, 0) lands at about (5, 2).
    static Affine2 TRS(Vec2 pos, float rotDeg, Vec2 scale) {
        float r = rotDeg * 3.14159265358979f / 180.f, c = std::cos(r), s = std::sin(r);
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, pos};
    }
    // A length has no sign, so a mirrored axis with scale -2 reads as 2.
    float ScaleX() const { return a.Length(); }
    float ScaleY() const { return b.Length(); }
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is not clamped: Lerp(0, 10, 1.5) gives 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace pl

#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// The point at a fraction of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    bool Overlaps(const Rect& other) const {
        return other.min.x < max.x && other.max.x > min.x && other.min.y < max.y && other.max.y > min.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four sides of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
};

/// A 2D affine map, given by where it sends the two axes and the origin.
struct Matrix {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Matrix Placement(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 operator*(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Matrix operator*(const Matrix& inner) const { return {Turn(inner.x), Turn(inner.y), *this * inner.origin}; }
    /// Maps a direction, which the origin does not move.
    Vec2 Turn(Vec2 v) const { return x * v.x + y * v.y; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The identity when the map squashes everything flat.
    Matrix Inverse() const;
    /// The upright rectangle around the mapped `area`.
    Rect Bounds(const Rect& area) const;
};

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;  // NaN gives 0
}

/// `t` is clamped to 0..1 in all three.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Halves round to even; what an int cannot hold saturates.
int RoundToInt(float value);
/// Drops the fraction; what an int cannot hold saturates, and NaN is 0.
int TruncateToInt(float value);
/// The nearest that an int holds, for sums that outside values could push past its range.
constexpr int ClampToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
/// a + b, or the end of T's range that the sum would pass: for counts that outside values could push that far.
template <std::integral T>
constexpr T AddSaturated(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
/// a - b, or the end of T's range that the difference would pass.
template <std::integral T>
constexpr T SubtractSaturated(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

}  // namespace engine

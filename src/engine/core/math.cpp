/*
 * Builds, inverts and applies 2D maps, and converts floats to ints without leaving the int range.
 */
#include "engine/core/math.hpp"

#include <limits>

namespace engine {

Matrix Matrix::Placement(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Matrix Matrix::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    Matrix inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Undoes the move: the origin, turned back and negated, so that it maps to zero.
    inverse.origin = -inverse.Turn(origin);
    return inverse;
}

Rect Matrix::Bounds(const Rect& area) const {
    const Vec2 center = *this * area.Center(), half = area.Size() * 0.5f;
    // Absolute values add up the furthest reach on each axis: a 4 by 2 area turned by 90 degrees
    // reaches (1, 2), giving 2 by 4.
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    return {center - reach, center + reach};
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as double, because a float cannot hold the largest int exactly.
    return int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return int(std::clamp<double>(std::trunc(value), Limits::min(), Limits::max()));
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test prevents a division by zero when maxDistance is negative.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

}  // namespace engine

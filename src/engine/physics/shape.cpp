#include "engine/physics/shape.hpp"

namespace engine {
namespace {

constexpr float never = 2;

/// When a point that moves from `start` enters the box about the origin.
float EnterBox(Vec2 start, Vec2 movement, Vec2 halfSize) {
    float enter = 0, leave = 1;
    for (int axis : {0, 1}) {
        if (movement[axis] == 0) {
            if (std::abs(start[axis]) > halfSize[axis]) return never;
            continue;
        }
        const float low = (-halfSize[axis] - start[axis]) / movement[axis];
        const float high = (halfSize[axis] - start[axis]) / movement[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? enter : never;
}

/// When a point that moves from `start`, outside it, enters the circle about the origin.
float EnterCircle(Vec2 start, Vec2 movement, float radius) {
    const float approach = -glm::dot(start, movement), speedSquare = glm::dot(movement, movement);
    const float discriminant = approach * approach - speedSquare * (glm::dot(start, start) - radius * radius);
    return approach > 0 && discriminant >= 0 ? (approach - std::sqrt(discriminant)) / speedSquare : never;
}

}  // namespace

float Shape::Gap(const Shape& other) const {
    const Vec2 apart = glm::abs(center - other.center) - halfSize - other.halfSize;
    return glm::length(glm::max(apart, 0.0f)) - radius - other.radius;
}

std::optional<float> Shape::Sweep(Vec2 movement, const Shape& other) const {
    if (Gap(other) <= 0) return 0.0f;

    // Shrink this shape to a point and grow the other by as much: a cross of two boxes, with a circle in each corner.
    const Vec2 start = center - other.center, box = halfSize + other.halfSize;
    const float rounding = radius + other.radius;
    float first = std::min(EnterBox(start, movement, box + Vec2(rounding, 0)),
                           EnterBox(start, movement, box + Vec2(0, rounding)));
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
        first = std::min(first, EnterCircle(start - corner * box, movement, rounding));
    return first <= 1 ? std::optional(first) : std::nullopt;
}

}  // namespace engine

#pragma once

#include <optional>

#include "engine/core/math.hpp"

namespace engine {

/// An upright box, grown all round by a radius. Without the box it is a circle.
struct Shape {
    Vec2 center{0}, halfSize{0};
    float radius = 0;

    /// The distance between the two; 0 or less when they touch.
    float Gap(const Shape& other) const;
    /// The fraction of `movement` after which this shape first touches the other, if it does.
    std::optional<float> Sweep(Vec2 movement, const Shape& other) const;
};

}  // namespace engine

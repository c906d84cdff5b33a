#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace BelkoAssets::Utilities {

struct MathUtilities {
    /// Takes `t` from the range a..b to the range c..d, without clamping.
    static float Map(float a, float b, float c, float d, float t) { return (d - c) * ((t - a) / (b - a)) + c; }

    /// `t` is clamped to 0..1 in both.
    static engine::Vec2 BezierLerp(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t);
    static engine::Vec2 BezierLerp(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t);
    /// Counter-clockwise.
    static engine::Vec2 Rotate(engine::Vec2 v, float radians);

    static float NextFloat(engine::RandomSource& random, float min = 0, float max = 1);

    /// 1234567 gives "1.2M". Digits are cut, never rounded up.
    static std::string GetAbbreviatedString(int number);
    /// A minus sign counts.
    static int Digits(int n);
    static std::string NumberToOrdinal(int number);
};

}  // namespace BelkoAssets::Utilities

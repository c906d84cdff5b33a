/*
 * Holds the curve, rotation, random and number-to-text helpers, which keep no state of their own.
 */
#include "belko_assets/math/math_utilities.hpp"

#include <cmath>

#include <fmt/format.h>

using engine::Lerp;
using engine::Vec2;

namespace BelkoAssets::Utilities {

// The curve starts at `p0` and ends at `p2` but is merely pulled towards `p1`: for 0, 8, 0 at half
// way, both inner steps give 4, and so does the result.
Vec2 MathUtilities::BezierLerp(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec2 MathUtilities::BezierLerp(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return Lerp(BezierLerp(p0, p1, p2, t), BezierLerp(p1, p2, p3, t), t);
}

Vec2 MathUtilities::Rotate(Vec2 v, float radians) {
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float MathUtilities::NextFloat(engine::RandomSource& random, float min, float max) {
    return float(min + (max - min) * random.NextDouble());
}

std::string MathUtilities::GetAbbreviatedString(int number) {
    if (number < 1000) return std::to_string(number);
    const bool isMillions = number >= 1'000'000;
    // Counts tenths of the unit by integer division: 12000 gives 120 and so "12K", and 999999
    // gives 9999 and so "999.9K".
    const int tenths = number / (isMillions ? 100'000 : 100);
    const char suffix = isMillions ? 'M' : 'K';
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, suffix);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

int MathUtilities::Digits(int n) {
    return int(std::to_string(n).size());
}

std::string MathUtilities::NumberToOrdinal(int number) {
    // The teens take "th" whatever their last digit: 112 has tens digit 1 and gives "112th", while
    // 22 gives "22nd".
    const int last = number % 100 / 10 == 1 ? 0 : number % 10;
    return std::to_string(number) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

}  // namespace BelkoAssets::Utilities

#pragma once

/// The numbers are those of the animator parameter "Mood".
enum class Mood { bad = -1, neutral = 0, good = 1 };

/// How a customer feels with that share of patience left. The bar's colour and the first like follow it.
constexpr Mood MoodAt(float remainingRatio) {
    if (remainingRatio > 0.5f) return Mood::good;
    return remainingRatio > 0.25f ? Mood::neutral : Mood::bad;
}

#include "engine/animation/easing.hpp"

#include <numbers>

#include "engine/core/math.hpp"
#include "engine/data/enum_names.hpp"

namespace engine {
namespace {

/// Dips a tenth below 0 on its way to 1.
float Anticipate(float t) {
    constexpr float pull = 1.7f;
    return t * t * ((pull + 1) * t - pull);
}

/// A fall and two rebounds, each half as long and a quarter as high as the one before.
float Bounce(float t) {
    const float falls = t * 2.5f;
    if (falls < 1) return falls * falls;
    const float peak = falls < 2 ? 1.5f : 2.25f, reach = falls < 2 ? 0.5f : 0.25f;
    return 1 - reach * reach + (falls - peak) * (falls - peak);
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::smooth: return SmoothStep(t);
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        case Ease::overshoot: return 1 - Anticipate(1 - t);
        case Ease::anticipate: return Anticipate(t);
        case Ease::bounce: return Bounce(t);
        case Ease::elastic: return 1 - std::exp2(-9 * t) * std::cos(t * 5.5f * std::numbers::pi_v<float>);
        case Ease::step: break;
    }
    return 0;
}

std::optional<Ease> FindEase(std::string_view name) {
    for (int value = 0; value <= int(Ease::step); ++value)
        if (EnumName(Ease(value)) == name) return Ease(value);
    return std::nullopt;
}

}  // namespace engine

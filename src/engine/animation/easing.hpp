#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a value travels from one key to the next.
enum class Ease {
    linear,
    smooth,
    /// Starts slowly.
    in,
    /// Arrives slowly.
    out,
    /// Goes a little too far and comes back.
    overshoot,
    /// Backs away a little before it sets off.
    anticipate,
    bounce,
    elastic,
    /// Waits, and jumps on arrival.
    step,
};

/// How far along the value is at time `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);
std::optional<Ease> FindEase(std::string_view name);

}  // namespace engine
